#pragma once

#include "platform/core/Math.h"

namespace dewdrop {

/// Tints whatever a renderer draws below a wavy line, as if it stood in water or sand.
struct WaterLook {
    Color maskColor;
    /// How much of its own colour is left below the line: 0 is all tint.
    float alphaFactor = 0.5f;
    /// The world y of the line.
    float maskThreshold = 0;
    /// Draws nothing at all below the line.
    bool isUnderCut = false;
    /// The wave: its height in units, and its radians a second and a unit.
    float magnitude = 0.09f;
    float frequency = 5;
    float invWaveLength = 3.53f;

    bool operator==(const WaterLook&) const = default;
};

} // namespace dewdrop
