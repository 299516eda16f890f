/*
 * Sets the hit lists of a miniature food, which unlike a figure's include a mouth.
 */
#include "minigames/miniplay/Food_mini.h"

namespace dewdrop {

DEW_REGISTER(Food_mini)

Food_mini::Food_mini()
{
    using enum _MyTitleEnum;
    hitTitles = {ground_mini, groundVessel_mini, rock_mini, chair_mini, shelf_mini, food_mini};
    hitCharaTitles = {character_Mouth};
}

} // namespace dewdrop
