#pragma once

#include "playtest/Player.h"

/// Plays the jump game as a child would, going only by what is on screen.
namespace dewdrop::JumpGamePlay {

/// Taps the next stair, or with `intoGap` the other way, and waits until the jump has ended.
void Hop(Player& player, bool intoGap = false);

/// Hops until the win panel shows, taking an extra life after any fall. False if it never does.
bool ClimbToTheTop(Player& player);

/// All of a visit, from a home room with its HUD: the card, the first fairy, the climb and Accept.
/// On return the game is being left for the new piece's room, or starts again if there was none.
bool WinFromHome(Player& player);

} // namespace dewdrop::JumpGamePlay
