/*
 * Makes strokes for gesture tests: a shape's stored outline, an unsteady tracing of an outline,
 * and plain scribble. Tracing walks along the outline by arc length and adds a few slow and fast
 * waves on top, with start, direction, proportion and waves drawn from `Random` at each call.
 */
#include "support/Tracing.h"

#include "platform/app/Content.h"
#include "platform/app/Random.h"

#include <fmt/core.h>

#include <numbers>

namespace dewdrop {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// The point at that fraction of the way round.
Vec2 Along(const std::vector<Vec2>& outline, float fraction)
{
    float length = 0;
    for (std::size_t i = 1; i < outline.size(); ++i)
        length += Distance(outline[i - 1], outline[i]);
    // Dropping the whole part lets a walk pass the start or go backwards: 1.25 and -0.75 both land
    // at 0.25.
    float left = (fraction - std::floor(fraction)) * length;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const float side = Distance(outline[i - 1], outline[i]);
        if (left < side)
            return Lerp(outline[i - 1], outline[i], left / side);
        left -= side;
    }
    return outline.back();
}

Vec2 RandomPair(float low, float high)
{
    return {Random::Range(low, high), Random::Range(low, high)};
}

// One wave of the hand. Its pace strays by up to a fifth, so `timesRound` 3 makes between 2.4 and
// 3.6 swings over a trace, separately on x and y.
struct Tremor {
    float pixels, timesRound;
    Vec2 pace = RandomPair(0.8f, 1.2f), phase = RandomPair(0, kTurn);

    Vec2 At(float fraction) const
    {
        return pixels * glm::sin(pace * timesRound * fraction * kTurn + phase);
    }
};

} // namespace

std::vector<Vec2> ShapeOutline(std::string_view shape)
{
    const auto xml = Content::ReadText(fmt::format("tables/GestureSet/{}-outline", shape));
    std::vector<Vec2> outline;
    for (const GesturePoint& point : ReadGesturePoints(xml.value_or("")))
        outline.push_back(point.position);
    return outline;
}

std::vector<Vec2> TraceWithWobble(const std::vector<Vec2>& outline)
{
    constexpr int kSteps = 120;
    const float start = Random::Range(0.0f, 1.0f);
    const float way = Random::Range(0.96f, 1.04f) * (Random::Chance() ? 1.0f : -1.0f);
    const Vec2 proportion = RandomPair(0.94f, 1.06f);
    // The amplitudes add up to 16 pixels on either axis.
    const std::array<Tremor, 3> tremors{{{7, 3}, {6, 7}, {3, 15}}};

    std::vector<Vec2> traced;
    // Both ends count, which makes 121 points.
    for (int step = 0; step <= kSteps; ++step) {
        const float fraction = static_cast<float>(step) / kSteps;
        traced.push_back(Along(outline, start + way * fraction) * proportion);
        for (const Tremor& tremor : tremors)
            traced.back() += tremor.At(fraction);
    }
    return traced;
}

std::vector<Vec2> Scribble()
{
    std::vector<Vec2> points(Random::Range(8, 24));
    for (Vec2& point : points)
        point = RandomPair(-140, 140);
    return points;
}

} // namespace dewdrop
