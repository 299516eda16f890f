/*
 * Holds a wanted zoom between clampScale.x and clampScale.y; with 0.5 and 2, a wanted 3 becomes 2.
 */
#include "minigames/search/ST_PinchScaleClamp.h"

namespace dewdrop {

DEW_REGISTER(ST_PinchScaleClamp)

float ST_PinchScaleClamp::LimitScale(float wanted) const
{
    return Clamp(wanted, clampScale.x, clampScale.y);
}

} // namespace dewdrop
