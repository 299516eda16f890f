#pragma once

#include "Recipe.h"
#include "Wave.h"

#include <cstdint>
#include <string_view>

namespace dewdrop {

/// Random numbers that are the same for a name on every machine, so that bakes repeat exactly.
class SoundDice {
public:
    explicit SoundDice(std::string_view name);

    /// From -1 to 1.
    double Roll();

private:
    std::uint32_t state = 1;
};

/// A gliding pitch with overtones: bubbles, springs, whistles, knocks.
Wave RenderTone(const RecipeLine& layer);
/// Noise through a moving band: water, air, paper, crunches.
Wave RenderNoise(const RecipeLine& layer, SoundDice& dice);
/// A throat and a mouth that moves through vowels: animals, giggles, creaks.
Wave RenderVoice(const RecipeLine& layer, SoundDice& dice);

} // namespace dewdrop
