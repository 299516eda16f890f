#pragma once

#include "platform/render/Sprite.h"
#include "playtest/Player.h"

/// The colouring game, played by touch. A step that cannot be taken fails the test.
namespace dewdrop::Colouring {

/// Waits for the choice of pictures, and taps that card.
void Choose(Player& player, std::string_view card);
/// Taps a pen or a tab.
void Pick(Player& player, std::string_view name);
/// Taps a swatch of the page that is open.
void PickSwatch(Player& player, int index);
/// Where to touch a pixel of the picture, counted from its top left.
Vec2 OnPaper(const Player& player, Vec2 pixel);

/// From the choice of pictures to the tap on the tick: colours the fairy with the bucket, a pattern
/// and a brush. The game is then on its way back to the room that it was entered from.
void ColourAPicture(Player& player, const std::function<void()>& beforeConfirming = [] {});

/// The picture in the fairy room's first frame, which comes a few frames after the room opens.
/// Empty if it never does.
Sprite AwaitFirstPainting(Player& player);

} // namespace dewdrop::Colouring
