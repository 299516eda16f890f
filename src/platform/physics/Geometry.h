#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <span>

namespace dewdrop {

/// A straight piece of line.
struct Segment {
    Vec2 from{};
    Vec2 to{};
};

/// Plane geometry. A polygon is its corners in order, in either winding.
namespace geometry {

using Polygon = std::span<const Vec2>;

/// Works for concave polygons too. The outline counts as inside.
bool Contains(Polygon polygon, Vec2 point);

/// True when no corner turns against the others by more than `tolerance` (a cross product).
bool IsConvex(Polygon polygon, float tolerance = 1e-5f);

/// The part of `segment` inside a convex polygon, in the segment's own direction. Both ends are
/// the same point where the two only touch.
std::optional<Segment> Clip(Segment segment, Polygon convex);

bool Intersects(Segment a, Segment b);

Vec2 NearestPoint(Segment segment, Vec2 point);

/// The highest y at which `segment` lies straight below `origin` or passes through it.
std::optional<float> HeightBelow(Segment segment, Vec2 origin);

} // namespace geometry
} // namespace dewdrop
