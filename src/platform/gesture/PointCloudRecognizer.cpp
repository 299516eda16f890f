/*
 * Tells which known shape a drawing resembles most, by pairing the points of two clouds one to one
 * and adding up the weighted distances. The result of greedy pairing depends on where it begins
 * and which cloud leads, so `CloudDistance` runs `PairOff` from several starts in both directions
 * and keeps the least. Both clouds must hold exactly `kPoints` points.
 */
#include "platform/gesture/PointCloudRecognizer.h"

#include <limits>

namespace dewdrop {
namespace {

constexpr int kPoints = Gesture::kCloudPoints;
constexpr float kFar = std::numeric_limits<float>::max();
/// The distance at which the score reaches 0.
constexpr float kHopelessDistance = 2;

/// Pairs each point of `from`, beginning at `start`, with the nearest that is still free. Later
/// pairs had less choice, and so weigh less.
float PairOff(const std::vector<Vec2>& from, std::vector<Vec2> unpaired, int start)
{
    float sum = 0;
    for (int paired = 0; paired < kPoints; ++paired) {
        const Vec2 point = from[(start + paired) % kPoints];
        Vec2* nearest = &unpaired.front();
        float nearestSquared = kFar;
        // `unpaired` is this call's own copy, because each match is taken out of it; its order
        // does not matter, so the last point fills the gap.
        for (Vec2& other : unpaired) {
            const float dx = other.x - point.x;
            const float dy = other.y - point.y;
            if (const float squared = dx * dx + dy * dy; squared < nearestSquared) {
                nearestSquared = squared;
                nearest = &other;
            }
        }
        // The weight falls from 1 for the first pair to 1/96 for the last.
        sum += (1 - static_cast<float>(paired) / kPoints) * std::sqrt(nearestSquared);
        *nearest = unpaired.back();
        unpaired.pop_back();
    }
    return sum;
}

float CloudDistance(const std::vector<Vec2>& a, const std::vector<Vec2>& b)
{
    // The root of 96 is cut to 9, so the starts are 0, 9, ... 90: 11 starts, and 22 pairings for
    // each template.
    const auto startStep = static_cast<int>(std::sqrt(kPoints));
    float least = kFar;
    for (int start = 0; start < kPoints; start += startStep)
        least = std::min({least, PairOff(a, b, start), PairOff(b, a, start)});
    return least;
}

} // namespace

GestureMatch ClassifyGesture(const Gesture& candidate, std::span<const Gesture> templates)
{
    GestureMatch best;
    float least = kFar;
    for (const Gesture& known : templates) {
        if (const float distance = CloudDistance(candidate.Cloud(), known.Cloud());
            distance < least) {
            least = distance;
            // A distance of 0.4 scores 1 - 0.4 / 2 = 0.8. Beyond 2 the score stays at 0, though
            // the nearest template is still named.
            best = {known.Name(), std::max(1 - distance / kHopelessDistance, 0.0f)};
        }
    }
    return best;
}

} // namespace dewdrop
