#pragma once

#include "platform/input/Gestures.h"

namespace dewdrop {

/// A pinch zoom with limits.
class ST_PinchScaleClamp final : public PinchScale {
public:
    DEW_COMPONENT(PinchScale, clampScale)

private:
    float LimitScale(float wanted) const override;

    /// The smallest and the largest scale.
    Vec2 clampScale{0.5f, 2};
};

} // namespace dewdrop
