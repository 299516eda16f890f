#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace dewdrop {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3; ///< Converts to a `Vec2` by dropping z.
using IVec2 = glm::ivec2;

inline constexpr float kPixelsPerUnit = 100.0f;

/// A colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Unclamped, so that an ease can overshoot.
template <class T>
T Lerp(T from, T to, float t)
{
    return from + (to - from) * t;
}

inline Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
            Lerp(from.a, to.a, t)};
}

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Unlike `std::clamp`, copes with a range that is inside out: the low end wins.
template <class T>
T Clamp(T value, T low, T high)
{
    return std::max(low, std::min(value, high));
}

/// The same direction as `degrees`, from -180 to 180.
inline float WrapAngle(float degrees)
{
    return std::remainder(degrees, 360.0f);
}

inline float Distance(Vec2 a, Vec2 b)
{
    return glm::distance(a, b);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec2 Rotate(Vec2 vector, float degrees);

/// An upright rectangle; its edges count as inside.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size)
    {
        return {center - size / 2.f, center + size / 2.f};
    }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 Extents() const { return Size() / 2.f; }
    bool Contains(Vec2 p) const
    {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool Overlaps(const Rect& o) const
    {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    bool operator==(const Rect&) const = default;
};

/// A 2D transformation: where the two axes and the origin end up.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    Vec2 ApplyToVector(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    /// The upright rectangle around the transformed one.
    Rect Apply(const Rect& rect) const;
    float Determinant() const { return x.x * y.y - y.x * x.y; }
    /// Something scaled to nothing has no inverse; its translation alone is undone.
    Affine Inverse() const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const
    {
        return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
    }
};

} // namespace dewdrop
