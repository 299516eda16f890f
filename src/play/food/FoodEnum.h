#pragma once

#include "platform/core/Enum.h"

namespace dewdrop {

/// The kinds of edible item, and of what can be poured on.
DEW_ENUM(FoodEnum, other, water, hamburger_Piece, hamburger_Bread, stackFood, fire, flower,
         flowerLand, horseFood, soup)

} // namespace dewdrop
