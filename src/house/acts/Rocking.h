#pragma once

#include "platform/tween/Tween.h"

namespace dewdrop {

/// The to and fro of something on rockers.
class Rocking {
public:
    /// From upright, until it is stopped.
    void Start(Ref<Object> target)
    {
        Stop();
        rocker = target;
        chain = Tween::Sequence(rocker)
                    .Append(Tween::LocalRotateZ(rocker, kForward, 0.5f).SetEase(Ease::OutSine))
                    .Append(Tween::LocalRotateZ(rocker, kBack, 1.2f).SetEase(Ease::InOutSine))
                    .Append(Tween::LocalRotateZ(rocker, 0, 0.7f).SetEase(Ease::InSine))
                    .SetLoops(kForever);
    }

    /// Leaves it upright.
    void Stop()
    {
        chain.Kill();
        if (rocker)
            rocker->SetLocalRotation(0);
    }

private:
    static constexpr float kForward = 10, kBack = -14;

    Ref<Object> rocker;
    Tween chain;
};

} // namespace dewdrop
