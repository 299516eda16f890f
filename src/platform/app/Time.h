#pragma once

#include <cstdint>

namespace dewdrop {

/// The length of this frame in seconds. A stall counts as one short frame.
float DeltaTime();
/// The sum of all frames so far, this one included.
double GameTime();
/// Real seconds since the app started, by a clock that setting the wall clock does not move.
double RealSecondsSinceStart();
std::int64_t FrameCount();

} // namespace dewdrop
