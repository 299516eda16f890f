#pragma once

#include <functional>

namespace dewdrop {

/// Calls `then` once, when the next room has come into view. The app owns the call, so that it
/// outlives the panel which asked for the room switch.
void OnNextArrival(std::function<void()> then);

} // namespace dewdrop
