/*
 * Feeds arbitrary text to two gesture readers, which must agree on whether it holds a gesture, and
 * then checks the resulting point cloud.
 */
#include "platform/gesture/Gesture.h"

#include "fuzz/Fuzz.h"

namespace dewdrop {

void Fuzz(std::string_view input)
{
    const auto gesture = Gesture::FromXml(input);
    Require(gesture.has_value() != ReadGesturePoints(input).empty(), "the two readers agree");
    if (!gesture)
        return;
    Require(gesture->Cloud().size() == Gesture::kCloudPoints, "every cloud has the same size");
    // One test covers both coordinates, since a NaN or an infinity in either carries into the sum.
    for (const Vec2 point : gesture->Cloud())
        Require(std::isfinite(point.x + point.y), "every point of a cloud is a number");
}

} // namespace dewdrop
