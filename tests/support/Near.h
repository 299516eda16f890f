#pragma once

#include "platform/core/Math.h"

#include <gmock/gmock.h>

namespace glm {

inline void PrintTo(const vec2& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const vec3& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ", " << point.z << ')';
}

} // namespace glm

namespace dewdrop {

/// Matches a point that lies within `tolerance` of (x, y), whatever its z.
MATCHER_P3(IsWithin, tolerance, x, y, "")
{
    return Distance(Vec2(arg), Vec2(x, y)) <= tolerance;
}

inline auto IsAt(double x, double y, double tolerance = 0.01)
{
    return IsWithin(tolerance, x, y);
}

} // namespace dewdrop
