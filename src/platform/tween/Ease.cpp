/*
 * Splits an `Ease` into a family and a direction, then shapes `t` with them. `EaseIn` gives the In
 * form of a family; Out and InOut are made from it by turning it about and halving it.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace dewdrop {

namespace {

enum class Family { Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce };
enum class Direction { In, Out, InOut };
constexpr int kDirections = 3;
constexpr float kPi = std::numbers::pi_v<float>;

/// A fall and three ever smaller hops, each a parabola of the same gravity.
float Bounce(float t)
{
    constexpr float kFalls = 2.75f; // the whole, in times of the first fall
    const float time = t * kFalls;
    const auto hop = [time](float peak, float half) {
        // Gives 1 at `half` to either side of `peak`, so the pieces meet: the first hop leaves 1
        // at time 1, dips to 0.75 at 1.5 and is back at 1 at time 2.
        return 1 - half * half + (time - peak) * (time - peak);
    };
    if (time < 1)
        return time * time;
    if (time < 2)
        return hop(1.5f, 0.5f);
    return time < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

float EaseIn(Family family, float t)
{
    constexpr float kOvershoot = 1.70158f; // pulls back by a tenth
    constexpr float kSwing = 0.3f;         // the elastic period
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kSwing);
    case Family::Bounce: return 1 - Bounce(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t)
{
    // Keeps the ends exact: Expo's formula alone gives 2^-10 at 0.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    if (ease == Ease::Linear)
        return t;
    // `InOutQuad` is 6, so its index is 5: 5 / 3 = 1 is Quad and 5 % 3 = 2 is InOut. Both enums
    // must keep the order of `Ease`.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / kDirections);
    switch (static_cast<Direction>(index % kDirections)) {
    case Direction::In: return EaseIn(family, t);
    case Direction::Out: return 1 - EaseIn(family, 1 - t);
    case Direction::InOut: break;
    }
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

} // namespace dewdrop
