#pragma once

#include "playtest/Player.h"

namespace dewdrop {

DEW_ENUM(HandLesson, copied, neverShown, offScreen)

/// Watches the tutorial's hand through one tap or one drag, and does the same. The watch ends early
/// once `isOver` holds.
HandLesson CopyHand(Player& player, float patienceSeconds, const std::function<bool()>& isOver);

} // namespace dewdrop
