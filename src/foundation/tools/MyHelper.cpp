/*
 * Answers questions about a point and a closed polygon: inside or outside, nearest point on the
 * edges, outermost crossings. Each polygon query walks the edges once and updates its result edge
 * by edge. With no corners there are no edges, and the starting values are the answer.
 */
#include "foundation/tools/MyHelper.h"

namespace dewdrop::MyHelper {
namespace {

/// Visits every edge, the closing one first.
template <class Visit>
void ForEachEdge(std::span<const Vec2> corners, Visit visit)
{
    for (std::size_t i = 0; i < corners.size(); ++i)
        visit(i == 0 ? corners.back() : corners[i - 1], corners[i]);
}

/// Half open, so that a corner counts for only one of the edges that run on through it.
bool Spans(float from, float to, float value)
{
    // A level edge, or an upright one when x is tested, spans nothing, which keeps the divisions
    // by the difference of its ends from dividing by zero.
    return value > std::min(from, to) && value <= std::max(from, to);
}

float XAtHeight(Vec2 a, Vec2 b, float y)
{
    return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}

} // namespace

bool IsInPolygon(Vec2 point, std::span<const Vec2> polygon)
{
    bool inside = false;
    ForEachEdge(polygon, [&](Vec2 a, Vec2 b) {
        // Counts the edges met towards greater x; an odd number means inside. In a square from
        // (0,0) to (2,2), the point (1,1) meets just the side at x = 2, while (-1,1) meets two
        // sides.
        if (Spans(a.y, b.y, point.y) && point.x <= XAtHeight(a, b, point.y))
            inside = !inside;
    });
    return inside;
}

bool IsInPolygon(Vec2 point, std::span<const Vec2> outline, bool& isUp, Vec2& hitPoint)
{
    int edgesAbove = 0;
    hitPoint = Vec2(-kFar);
    ForEachEdge(outline, [&](Vec2 a, Vec2 b) {
        if (!Spans(a.x, b.x, point.x))
            return;
        const float height = a.y + (point.x - a.x) * (b.y - a.y) / (b.x - a.x);
        // For the point (1,3) over that same square, the edges lie at heights 0 and 2. The higher
        // one wins, so the hit is (1,2), with no edge above.
        if ((a.y == b.y || point.y >= height) && height > hitPoint.y)
            hitPoint = {point.x, height};
        if (point.y <= height)
            ++edgesAbove;
    });
    isUp = edgesAbove == 0;
    return edgesAbove % 2 == 0;
}

Vec2 pointToLineDist_Point(Vec2 p, Vec2 a, Vec2 b)
{
    const Vec2 along = b - a;
    const float lengthSquared = glm::dot(along, along);
    // A segment without length would make the share 0/0.
    if (lengthSquared == 0)
        return a;
    // The share is how far along the segment the foot of the perpendicular falls: for a = (0,0), b
    // = (4,0) and p = (1,3) it is 4/16, which gives (1,0). Shares outside 0 to 1 end at a corner.
    const float share = glm::dot(p - a, along) / lengthSquared;
    return share >= 1 ? b : a + along * std::max(share, 0.0f);
}

Vec2 pintoToPolygonMinDist(Vec2 point, std::span<const Vec2> points)
{
    Vec2 best(kFar);
    float bestDistance = kFar;
    ForEachEdge(points, [&](Vec2 a, Vec2 b) {
        const Vec2 nearest = pointToLineDist_Point(point, b, a);
        // On a tie the edge visited first stays.
        if (const float distance = Distance(point, nearest); distance < bestDistance) {
            best = nearest;
            bestDistance = distance;
        }
    });
    return best;
}

void FindMinMaxX(Vec2 point, std::span<const Vec2> points, float& minX, float& maxX)
{
    minX = kFar;
    maxX = -kFar;
    ForEachEdge(points, [&](Vec2 a, Vec2 b) {
        // Both ends count here, unlike in Spans: a corner met twice does no harm to a minimum or
        // maximum. Level edges are skipped, as their ends also belong to the sloping edges beside
        // them.
        if (a.y == b.y || point.y < std::min(a.y, b.y) || point.y > std::max(a.y, b.y))
            return;
        const float x = XAtHeight(a, b, point.y);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    });
}

} // namespace dewdrop::MyHelper
