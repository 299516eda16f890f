/*
 * Tests containment, convexity and clipping on small polygons whose answers can be read off the
 * coordinates. The squares are listed in both directions because callers may give corners either
 * way round.
 */
#include "platform/physics/Geometry.h"

#include "support/Near.h"

namespace dewdrop {
namespace {

const std::vector<Vec2> kSquare{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
const std::vector<Vec2> kClockwiseSquare(kSquare.rbegin(), kSquare.rend());
// A square whose top side dips to (2, 1), so (2, 2) is within its bounds but outside it.
const std::vector<Vec2> kNotched{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};

TEST(GeometryTest, ContainmentAndConvexitySeeANotch)
{
    EXPECT_TRUE(geometry::Contains(kNotched, {0.5f, 1}));
    // On the right edge, which counts as inside.
    EXPECT_TRUE(geometry::Contains(kNotched, {4, 2}));
    EXPECT_FALSE(geometry::Contains(kNotched, {2, 2}));
    EXPECT_FALSE(geometry::IsConvex(kNotched));
    EXPECT_TRUE(geometry::IsConvex(kSquare));
    EXPECT_TRUE(geometry::IsConvex(kClockwiseSquare));
}

TEST(GeometryTest, ClipKeepsThePartInsideInEitherWinding)
{
    // A clipped segment keeps its direction: from x = 3 to -1 leaves 2 to 0. The one through (2,
    // 2) only touches the corner and shrinks to that point, while the last, on x + y = 5, passes
    // it by.
    const struct {
        Segment segment;
        std::optional<Segment> inside;
    } cases[] = {
        {{{1, 1}, {1.5, 1}}, {{{1, 1}, {1.5, 1}}}}, {{{1, 1}, {5, 1}}, {{{1, 1}, {2, 1}}}},
        {{{3, 1}, {-1, 1}}, {{{2, 1}, {0, 1}}}},    {{{1, 3}, {3, 1}}, {{{2, 2}, {2, 2}}}},
        {{{1, 1}, {1, 1}}, {{{1, 1}, {1, 1}}}},     {{{1, 4}, {4, 1}}, std::nullopt},
    };
    for (const auto& polygon : {kSquare, kClockwiseSquare}) {
        for (const auto& [segment, inside] : cases) {
            const auto clipped = geometry::Clip(segment, polygon);
            // Must hold before the ends are read, since an empty result has none.
            ASSERT_EQ(clipped.has_value(), inside.has_value());
            if (inside) {
                EXPECT_THAT(clipped->from, IsAt(inside->from.x, inside->from.y));
                EXPECT_THAT(clipped->to, IsAt(inside->to.x, inside->to.y));
            }
        }
    }
}

} // namespace
} // namespace dewdrop
