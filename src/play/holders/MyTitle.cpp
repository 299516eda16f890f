/*
 * Reads the resting surface off the first children in their order, stopping early when there are
 * fewer than pointCount.
 */
#include "play/holders/MyTitle.h"

namespace dewdrop {

DEW_REGISTER(MyTitle)

std::vector<Vec2> MyTitle::SurfacePoints() const
{
    std::vector<Vec2> points;
    for (int i = 0; i < std::min(pointCount, object().ChildCount()); ++i)
        points.emplace_back(object().Child(i)->Position());
    return points;
}

} // namespace dewdrop
