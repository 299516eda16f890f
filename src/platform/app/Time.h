#pragma once

#include <cstdint>

namespace dewdrop {

/// The length of this frame in seconds. A stall counts as one short frame.
float DeltaTime();
/// The sum of all frames so far, this one included.
double GameTime();
std::int64_t FrameCount();

} // namespace dewdrop
