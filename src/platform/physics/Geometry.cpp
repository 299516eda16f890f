/*
 * Answers questions about points, segments and polygons from their corners alone, keeping no
 * state. The sign of a cross product tells on which side of a line a point lies; `IsConvex` and
 * `Clip` multiply it by `Winding`, so that positive means inside for either order of corners.
 * `Touches` allows a small distance, so that rounding does not lose points on a line.
 */
#include "platform/physics/Geometry.h"

#include <algorithm>
#include <cmath>

namespace dewdrop::geometry {
namespace {

constexpr float kOnLineDistance = 1e-5f;

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

Segment Side(Polygon polygon, size_t index)
{
    return {polygon[index], polygon[(index + 1) % polygon.size()]};
}

bool Touches(Segment segment, Vec2 point)
{
    return glm::distance(NearestPoint(segment, point), point) <= kOnLineDistance;
}

/// +1 for an anticlockwise polygon, -1 for a clockwise one.
float Winding(Polygon polygon)
{
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto [from, to] = Side(polygon, i);
        // The sum is twice the signed area: the anticlockwise unit square from (0, 0) gives 0 + 1
        // + 1 + 0 = 2.
        area += Cross(from, to);
    }
    return area < 0 ? -1.0f : 1.0f;
}

} // namespace

bool Contains(Polygon polygon, Vec2 point)
{
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto [a, b] = Side(polygon, i);
        if (Touches({a, b}, point))
            return true;
        // Counts the sides to the right of the point; an odd number means inside. Comparing both
        // ends with the same `>` counts a shared corner once, and skips level sides, which would
        // divide by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

bool IsConvex(Polygon polygon, float tolerance)
{
    if (polygon.size() < 3)
        return false;
    const float winding = Winding(polygon);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const auto [from, to] = Side(polygon, i);
        for (const Vec2 corner : polygon) {
            if (winding * Cross(to - from, corner - from) < -tolerance)
                return false;
        }
    }
    return true;
}

std::optional<Segment> Clip(Segment segment, Polygon convex)
{
    if (convex.size() < 3)
        return std::nullopt;
    const float winding = Winding(convex);
    float enter = 0;
    float leave = 1;
    for (size_t i = 0; i < convex.size(); ++i) {
        const auto [from, to] = Side(convex, i);
        // Depths are positive inside. For a level segment from x = -1 to 3 through the unit
        // square, the left side gives -1 and 3, so `enter` is 1/4; the right side gives 2 and -2,
        // so `leave` is 1/2. That is x = 0 to 1.
        const float startDepth = winding * Cross(to - from, segment.from - from);
        const float endDepth = winding * Cross(to - from, segment.to - from);
        if (startDepth < 0 && endDepth < 0)
            return std::nullopt;
        if (startDepth < 0)
            enter = std::max(enter, startDepth / (startDepth - endDepth));
        else if (endDepth < 0)
            leave = std::min(leave, startDepth / (startDepth - endDepth));
    }
    if (enter > leave)
        return std::nullopt;
    return Segment{glm::mix(segment.from, segment.to, enter),
                   glm::mix(segment.from, segment.to, leave)};
}

bool Intersects(Segment a, Segment b)
{
    const auto straddles = [](Segment line, Segment other) {
        const Vec2 along = line.to - line.from;
        // Strictly opposite sides only. Ends that just touch, and segments along the same line,
        // give 0 and are left to `Touches`.
        return Cross(along, other.from - line.from) * Cross(along, other.to - line.from) < 0;
    };
    return (straddles(a, b) && straddles(b, a)) || Touches(a, b.from) || Touches(a, b.to) ||
           Touches(b, a.from) || Touches(b, a.to);
}

Vec2 NearestPoint(Segment segment, Vec2 point)
{
    const Vec2 along = segment.to - segment.from;
    const float lengthSquared = glm::dot(along, along);
    // A segment of no length is a point, and would divide by zero below.
    if (lengthSquared == 0)
        return segment.from;
    const float fraction = glm::dot(point - segment.from, along) / lengthSquared;
    return segment.from + along * std::clamp(fraction, 0.0f, 1.0f);
}

std::optional<float> HeightBelow(Segment segment, Vec2 origin)
{
    const auto [a, b] = segment;
    if (origin.x < std::min(a.x, b.x) || origin.x > std::max(a.x, b.x))
        return std::nullopt;
    // An upright segment has no single height, so the one nearest to `origin` is taken.
    const float height = a.x == b.x ? std::clamp(origin.y, std::min(a.y, b.y), std::max(a.y, b.y))
                                    : a.y + (origin.x - a.x) * (b.y - a.y) / (b.x - a.x);
    if (height > origin.y + kOnLineDistance)
        return std::nullopt;
    // The tolerance may let through a height just above `origin`; the cap keeps a ray's distance
    // from going negative.
    return std::min(height, origin.y);
}

} // namespace dewdrop::geometry
