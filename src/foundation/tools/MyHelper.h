#pragma once

#include "platform/core/Math.h"

#include <limits>
#include <span>

/// Geometry of closed polygons in the plane.
namespace dewdrop::MyHelper {

/// Stands in a result for which there was no edge.
inline constexpr float kFar = std::numeric_limits<float>::max();

bool IsInPolygon(Vec2 point, std::span<const Vec2> polygon);

/// Looks straight up and down from a point. Beware: this form is true when the point is *outside*
/// the outline. `isUp` tells that no edge lies above it. `hitPoint` is on the highest edge below it
/// (a level edge counts at any height), or `-kFar` on every axis.
bool IsInPolygon(Vec2 point, std::span<const Vec2> outline, bool& isUp, Vec2& hitPoint);

/// The point of the segment from `a` to `b` that is nearest to `p`.
Vec2 pointToLineDist_Point(Vec2 p, Vec2 a, Vec2 b);
/// The point of the polygon's edges that is nearest to `point`.
Vec2 pintoToPolygonMinDist(Vec2 point, std::span<const Vec2> points);
/// The outermost crossings of the outline at the point's height; `kFar` and `-kFar` without any.
void FindMinMaxX(Vec2 point, std::span<const Vec2> points, float& minX, float& maxX);

} // namespace dewdrop::MyHelper
