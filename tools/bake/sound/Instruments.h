#pragma once

#include "Recipe.h"
#include "Wave.h"

namespace dewdrop {

/// Plays a `notes` layer on the General MIDI instrument bank. `step` and `bar` are taken from the
/// recipe's heading when the layer gives none.
Wave RenderNotes(const RecipeLine& layer, const RecipeLine& heading);

} // namespace dewdrop
