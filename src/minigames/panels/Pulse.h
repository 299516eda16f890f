#pragma once

#include "platform/tween/Tween.h"

namespace dewdrop {

/// Makes a button swell and shrink for ever, to invite a tap.
inline Tween Pulse(ObjectOf button)
{
    constexpr float kSmallest = 0.95f, kLargest = 1.1f, kSecondsEachWay = 1;
    button->SetLocalScale(kSmallest);
    return Tween::Scale(button, kLargest, kSecondsEachWay)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo);
}

} // namespace dewdrop
