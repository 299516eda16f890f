/*
 * Random swim targets are found by drawing points in a box until one falls inside the water's
 * outline.
 */
#include "house/water/SwimRanges.h"

#include "foundation/tools/MyHelper.h"

namespace dewdrop {

namespace {
constexpr int kMostDraws = 100;
}

DEW_REGISTER(SwimRange)
DEW_REGISTER(FishMoveRange)
DEW_REGISTER(Port_FishMoveRange)

Vec3 SwimRange::DrawPoint(Space positionOf) const
{
    const auto placeOf = [positionOf](Ref<Object> point) { return Vec2(((*point).*positionOf)()); };
    std::vector<Vec2> outline;
    for (const Ref<Object>& corner : range_Tfs)
        outline.push_back(placeOf(corner));
    // The two markers may be any opposite corners: (4, -1) and (-2, 3) give the box from (-2, -1)
    // to (4, 3).
    const Vec2 low = glm::min(placeOf(lRangePoint), placeOf(rRangePoint));
    const Vec2 high = glm::max(placeOf(lRangePoint), placeOf(rRangePoint));

    for (int draw = 0; draw < kMostDraws; ++draw) {
        const Vec2 point{Random::Range(low.x, high.x), Random::Range(low.y, high.y)};
        if (MyHelper::IsInPolygon(point, outline))
            return {point, 0};
    }
    return {outline.empty() ? low : Random::Pick(outline), 0};
}

Vec3 FishMoveRange::GetNextPoint_Local(const Object& fishPar) const
{
    // With the parent at (2, 1), the world point (5, 3) becomes (3, 2).
    return GetNextPoint_World() - fishPar.Position();
}

} // namespace dewdrop
