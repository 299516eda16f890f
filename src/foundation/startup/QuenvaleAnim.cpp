/*
 * Plays the logo video and raises `onAnimFin` when it ends or is tapped away. PlayAnim sets the
 * parts up on its first call, then Play waits for the video to be prepared before starting it.
 */
#include "foundation/startup/QuenvaleAnim.h"

#include "foundation/tools/FindHelper.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/ui/Button.h"
#include "platform/video/VideoPlayer.h"

namespace dewdrop {

DEW_REGISTER(QuenvaleAnim)

Ref<QuenvaleAnim> QuenvaleAnim::Instance()
{
    return FindInScene<QuenvaleAnim>(Search::All);
}

void QuenvaleAnim::PlayAnim()
{
    if (!std::exchange(isInit, true))
        SetUp();
    RoutineUtils::StartRoutine_z(Play());
}

void QuenvaleAnim::FinAnim()
{
    SetActive(false);
    onAnimFin();
}

void QuenvaleAnim::SetUp()
{
    SetActive(true);
    if (!FindInScene<AudioListener>())
        object().Add<AudioListener>();

    videoPlayer = GetInChildren<VideoPlayer>(Search::All);
    videoPlayer->onEnd.Add(this, &QuenvaleAnim::FinAnim);
    // Stays clear until the player has run for a frame, so no unready picture shows; taps are
    // ignored until then too.
    videoPlayer->color = kClear;
    videoPlayer->PrepareVideo();

    btn = FindHelper::FindChild<Button>(this, "bg");
    btn->onClick.Add(this, &QuenvaleAnim::FinAnim);
    btn->interactable = false;
}

Routine QuenvaleAnim::Play()
{
    co_await Until([this] { return videoPlayer->IsPrepared(); });
    videoPlayer->Play();
    co_await NextFrame();
    videoPlayer->color = kWhite;
    btn->interactable = true;
}

} // namespace dewdrop
