#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class Button;
class Image;
class VideoPlayer;

/// The desktop's rewarded video: a packaged clip over the whole game, with a close button.
class SystemVideo final : public Component {
public:
    DEW_COMPONENT(Component, video, progress, closeBtn)

    /// `onClosed` is told whether the clip was watched to its end.
    static void Show(std::function<void(bool)> onClosed);

    void LateTick() override;

private:
    Ref<VideoPlayer> video;
    Ref<Image> progress;
    Ref<Button> closeBtn;
};

} // namespace dewdrop
