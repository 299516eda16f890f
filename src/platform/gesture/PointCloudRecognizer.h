#pragma once

#include "platform/gesture/Gesture.h"

namespace dewdrop {

struct GestureMatch {
    std::string name;
    float score = 0; ///< From 0 to 1, which is a perfect match.
};

/// The template nearest to `candidate` by the greedy cloud matching of the $P algorithm (Vatavu,
/// Anthony and Wobbrock, "Gestures as Point Clouds", 2012). Without templates the score is 0.
GestureMatch ClassifyGesture(const Gesture& candidate, std::span<const Gesture> templates);

} // namespace dewdrop
