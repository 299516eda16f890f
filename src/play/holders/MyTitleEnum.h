#pragma once

#include "platform/core/Enum.h"

namespace dewdrop {

/// The kinds of holder. A holder has one, and an item lists those that it may enter. `Glasses` is
/// no holder's kind: it marks a hat that is worn at the eyes.
DEW_ENUM(_MyTitleEnum, ground, groundVessel, rock, chair, shelf, trash, justCharacter, food, cup,
         neverIn, door, yijia, Glasses, characters_hand, characters_Tou, characters_body,
         character_Mouth, characters_Wing, animal, hatShelf, CoffeeKettle, juiceFruit, coffeeCup,
         ground_mini, groundVessel_mini, rock_mini, chair_mini, shelf_mini, trash_mini,
         justCharacter_mini, food_mini, cup_mini, cutFood, fairy, furniture)

} // namespace dewdrop
