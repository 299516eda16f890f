#pragma once

#include "platform/tween/Tween.h"

namespace dewdrop {

class ParticleSystem;

/// The tutorial's pointing hand. Its object's position is the fingertip.
class HintHand final : public Component {
public:
    DEW_COMPONENT(Component, Click_Partic, hand_Tf)

    void HandsDown(float delayDown, bool showClickEffect);
    void HandsUp(float delayUp, CallBack<> onUped = {});
    /// Presses again and again, even while the hand is hidden.
    void ClickHint();
    void StopClickHint();

private:
    Routine Click();
    Tween Turn(float from, float to, float delay);

    Ref<ParticleSystem> Click_Partic;
    Ref<Object> hand_Tf;
    Tween handRotateTween;
    RoutineHandle clickCoro;
};

} // namespace dewdrop
