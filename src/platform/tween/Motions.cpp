// The ready-made tweens: what they read when they start, and what they set.

#include "platform/tween/Tween.h"

namespace dewdrop {

namespace {

// The distance that a speed-based tween divides by its speed: for a float the absolute difference,
// for a vector the straight line.
template <class T>
float Gap(T from, T to)
{
    return glm::length(to - from);
}

float Gap(Color from, Color to)
{
    return std::abs(to.a - from.a);
}

/// A tween of one property of an object.
template <class T, class Get, class Set>
Tween Animate(ObjectOf target, Get get, Set set, T to, float seconds)
{
    // The cast to `T` lets a `Vec2` tween start from a `Vec3` getter such as `Position`: it keeps
    // x and y and drops z.
    return Tween::To<T>(
        target, [=] { return T(std::invoke(get, *target)); },
        [=](T value) { std::invoke(set, *target, value); }, to, seconds);
}

/// A tween of one coordinate of a `Vec2` property, which leaves the other to other tweens.
template <class Get>
Tween AnimateAxis(ObjectOf target, Get get, void (Object::*set)(Vec2), int axis, float to,
                  float seconds)
{
    const auto getAxis = [=](Object& object) { return std::invoke(get, object)[axis]; };
    const auto setAxis = [=](Object& object, float value) {
        // Read afresh at every step, so the other coordinate is written back as it is now. With a
        // value kept from the start, this would undo a `MoveY` that runs beside a `MoveX`.
        Vec2 whole = std::invoke(get, object);
        whole[axis] = value;
        (object.*set)(whole);
    };
    return Animate(target, getAxis, setAxis, to, seconds);
}

// Naming the argument type picks one overload of a setter such as `SetPosition`, which takes a
// `Vec2` or a `Vec3`.
template <class T>
using Setter = void (Object::*)(T);

/// A turn by what `sweep` makes of the angle that it starts from.
template <class Sweep>
Tween Turn(ObjectOf target, float (Object::*get)() const, Setter<float> set, float seconds,
           Sweep sweep)
{
    return Tween::Custom(target, seconds, [=] {
        const float from = std::invoke(get, *target);
        const float by = sweep(from);
        // Only the angle that is written gets wrapped, not `by`: a sweep of 720 still makes two
        // whole turns, and counts as 720 degrees for a speed.
        return Tween::Motion{[=](float t) { std::invoke(set, *target, WrapAngle(from + by * t)); },
                             std::abs(by)};
    });
}

/// Enough points on the curve through `points` for it to look round.
std::vector<Vec3> CatmullRom(const std::vector<Vec3>& points)
{
    constexpr int kSteps = 12;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        // The first and the last leg lack an outer neighbour, so the end point itself stands in
        // for it: on leg 0, `a` equals `b`.
        const Vec3 a = points[std::max(i - 1, 0)], b = points[i];
        const Vec3 c = points[i + 1], d = points[std::min(i + 2, last)];
        // `t` stops at 11/12, because the next leg adds the shared point as its own 0.
        for (int step = 0; step < kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps;
            // At `t` 0 this gives `b` and at 1 it would give `c`, so the curve passes through the
            // given points; `a` and `d` only shape the bend.
            const Vec3 square = 2.f * a - 5.f * b + 4.f * c - d, cube = 3.f * (b - c) + d - a;
            curve.push_back(b + (c - a + (square + cube * t) * t) * t / 2.f);
        }
    }
    curve.push_back(points.back());
    return curve;
}

// Uses up `distance` leg by leg. With points at 0, 3 and 7, a distance of 5 leaves 2 after the
// first leg, which is half of the second. Past the end it gives the last point, so `points` must
// not be empty.
Vec3 PointAlong(const std::vector<Vec3>& points, float distance)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float leg = Gap(points[i - 1], points[i]);
        if (distance < leg && leg > 0)
            return Lerp(points[i - 1], points[i], distance / leg);
        distance -= leg;
    }
    return points.back();
}

Tween Follow(ObjectOf target, Vec3 (Object::*get)() const, Setter<Vec3> set,
             std::vector<Vec3> wayPoints, float seconds, PathType type)
{
    return Tween::Custom(target, seconds, [=, wayPoints = std::move(wayPoints)] {
        std::vector<Vec3> points = wayPoints;
        // The position is read when the tween starts, not when it is made. It also keeps the list
        // from being empty when no way points are given.
        points.insert(points.begin(), std::invoke(get, *target));
        if (type == PathType::CatmullRom)
            points = CatmullRom(points);
        // Measured after the curve is laid, so that pace and speed follow the points that are
        // walked.
        float length = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            length += Gap(points[i - 1], points[i]);
        const auto apply = [=](float t) {
            // The rounded legs may not add up to the end exactly, so 1 gives the last point
            // itself.
            std::invoke(set, *target, t == 1 ? points.back() : PointAlong(points, t * length));
        };
        return Tween::Motion{apply, length};
    });
}

} // namespace

template <class T>
Tween Tween::To(Owner target, std::type_identity_t<std::function<T()>> get,
                std::type_identity_t<std::function<void(T)>> set, T to, float seconds)
{
    return Custom(target, seconds, [get = std::move(get), set = std::move(set), to] {
        const T from = get();
        return Motion{[=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }, Gap(from, to)};
    });
}

// `To` is defined in this file, so other files can link only against the types listed here. A new
// type needs its own line, and a `Gap` and a `Lerp` that take it.
template Tween Tween::To(Owner, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To(Owner, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tween::To(Owner, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Tween::To(Owner, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tween::Value(Owner target, float from, float to, float seconds,
                   std::function<void(float)> set)
{
    return To(target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::Move(ObjectOf target, Vec3 to, float seconds)
{
    return Animate(target, &Object::Position, Setter<Vec3>(&Object::SetPosition), to, seconds);
}

Tween Tween::Move(ObjectOf target, Vec2 to, float seconds)
{
    return Animate(target, &Object::Position, Setter<Vec2>(&Object::SetPosition), to, seconds);
}

Tween Tween::MoveX(ObjectOf target, float to, float seconds)
{
    return AnimateAxis(target, &Object::Position, &Object::SetPosition, 0, to, seconds);
}

Tween Tween::MoveY(ObjectOf target, float to, float seconds)
{
    return AnimateAxis(target, &Object::Position, &Object::SetPosition, 1, to, seconds);
}

Tween Tween::LocalMove(ObjectOf target, Vec3 to, float seconds)
{
    const Setter<Vec3> set = &Object::SetLocalPosition;
    return Animate(target, &Object::LocalPosition, set, to, seconds);
}

Tween Tween::LocalMove(ObjectOf target, Vec2 to, float seconds)
{
    const Setter<Vec2> set = &Object::SetLocalPosition;
    return Animate(target, &Object::LocalPosition, set, to, seconds);
}

Tween Tween::LocalMoveX(ObjectOf target, float to, float seconds)
{
    return AnimateAxis(target, &Object::LocalPosition, &Object::SetLocalPosition, 0, to, seconds);
}

Tween Tween::LocalMoveY(ObjectOf target, float to, float seconds)
{
    return AnimateAxis(target, &Object::LocalPosition, &Object::SetLocalPosition, 1, to, seconds);
}

Tween Tween::RotateZ(ObjectOf target, float degrees, float seconds)
{
    // The wrapped difference is the shorter way: from 350 to 10 degrees it turns by 20, not by
    // -340.
    return Turn(target, &Object::Rotation, &Object::SetRotation, seconds,
                [degrees](float from) { return WrapAngle(degrees - from); });
}

Tween Tween::LocalRotateZ(ObjectOf target, float degrees, float seconds)
{
    return Turn(target, &Object::LocalRotation, &Object::SetLocalRotation, seconds,
                [degrees](float from) { return WrapAngle(degrees - from); });
}

Tween Tween::RotateBy(ObjectOf target, float degrees, float seconds)
{
    return Turn(target, &Object::LocalRotation, &Object::SetLocalRotation, seconds,
                [degrees](float) { return degrees; });
}

Tween Tween::Scale(ObjectOf target, Vec2 to, float seconds)
{
    return Animate(target, &Object::LocalScale, Setter<Vec2>(&Object::SetLocalScale), to, seconds);
}

Tween Tween::Scale(ObjectOf target, float to, float seconds)
{
    return Scale(target, Vec2(to), seconds);
}

Tween Tween::ScaleX(ObjectOf target, float to, float seconds)
{
    return AnimateAxis(target, &Object::LocalScale, &Object::SetLocalScale, 0, to, seconds);
}

Tween Tween::ScaleY(ObjectOf target, float to, float seconds)
{
    return AnimateAxis(target, &Object::LocalScale, &Object::SetLocalScale, 1, to, seconds);
}

Tween Tween::Path(ObjectOf target, std::vector<Vec3> points, float seconds, PathType type)
{
    return Follow(target, &Object::Position, &Object::SetPosition, std::move(points), seconds,
                  type);
}

Tween Tween::LocalPath(ObjectOf target, std::vector<Vec3> points, float seconds, PathType type)
{
    return Follow(target, &Object::LocalPosition, &Object::SetLocalPosition, std::move(points),
                  seconds, type);
}

} // namespace dewdrop
