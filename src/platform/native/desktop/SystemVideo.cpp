/*
 * Shows a clip from a template and reports how it ended: true from the video's end, false from the
 * close button. Both go through one closure that destroys the screen before it calls back.
 */
#include "platform/native/desktop/SystemVideo.h"

#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"

namespace dewdrop {

DEW_REGISTER(SystemVideo)

void SystemVideo::Show(std::function<void(bool)> onClosed)
{
    const Ref<SystemVideo> screen =
        Template::Load("system/rewardedVideo").Instantiate()->Get<SystemVideo>();
    screen->object().KeepAcrossScenes();

    const auto close = [screen, onClosed = std::move(onClosed)](bool watchedToEnd) {
        screen->object().DestroyNow();
        onClosed(watchedToEnd);
    };
    screen->closeBtn->onClick.Add(screen, std::bind_front(close, false));
    screen->video->onEnd.Add(screen, std::bind_front(close, true));
    screen->video->Play();
}

void SystemVideo::LateTick()
{
    // Without a length there is nothing to divide by, so the bar stays as it is.
    if (video->Length() > 0)
        progress->fillAmount = video->Time() / video->Length();
}

} // namespace dewdrop
