#pragma once

#include "Recipe.h"
#include "Wave.h"

namespace dewdrop {

/// Makes a recipe's layers, mixes them and levels the result. Throws with file and line.
Wave MixDown(const Recipe& recipe);

} // namespace dewdrop
