#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class Button;
class VideoPlayer;

/// The maker's logo: a short video, which a tap skips.
class QuenvaleAnim final : public Component {
public:
    DEW_COMPONENT(Component)

    /// The scene's logo, active or not.
    static Ref<QuenvaleAnim> Instance();

    void PlayAnim();
    void FinAnim();

    Event<> onAnimFin;

private:
    void SetUp();
    Routine Play();

    Ref<Button> btn;
    Ref<VideoPlayer> videoPlayer;
    bool isInit = false;
};

} // namespace dewdrop
