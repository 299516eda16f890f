#pragma once

namespace dewdrop {

class Bakery;

/// Makes a clip, sounds/FILE/NAME.wav, of every recipe in assets/sounds/FILE.recipes.
void BakeSounds(Bakery& bakery);

} // namespace dewdrop
