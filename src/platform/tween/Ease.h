#pragma once

#include "platform/core/Enum.h"

namespace dewdrop {

// After `Linear`, each family is listed as In, Out, InOut.
DEW_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
         InOutCubic, InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack,
         InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

/// How far along a motion is after the share `t` of its time. Exactly 0 at 0, and 1 at 1.
float Eased(Ease ease, float t);

} // namespace dewdrop
