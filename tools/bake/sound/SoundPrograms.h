#pragma once

#include "Recipe.h"
#include "Wave.h"

namespace dewdrop {

/// Runs a wave through the SoX effects of a line, when it has any.
Wave ApplyEffects(Wave wave, const RecipeLine& line);

/// Has Flite speak the words of a `say` layer.
Wave RenderSpeech(const RecipeLine& layer);

} // namespace dewdrop
