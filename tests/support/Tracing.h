#pragma once

#include "platform/gesture/Gesture.h"

namespace dewdrop {

/// The outline of one of the magic board's shapes, in pixels around the middle of its hint.
std::vector<Vec2> ShapeOutline(std::string_view shape);
/// A closed outline as a small child traces it: from anywhere, either way round, a little out of
/// proportion, up to 16 pixels off the line, and stopping short of the start or running past it.
std::vector<Vec2> TraceWithWobble(const std::vector<Vec2>& outline);
/// Back and forth at random over an area as large as a hint.
std::vector<Vec2> Scribble();

} // namespace dewdrop
