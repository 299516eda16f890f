/*
 * Gives toys their default holder kinds, and allows binning and return.
 */
#include "play/items/Toys.h"

namespace dewdrop {

DEW_REGISTER(Toys)

Toys::Toys()
{
    using enum _MyTitleEnum;
    hitTitles = {ground, groundVessel, rock, chair, shelf};
    canRebuild = true;
    canInTrash = true;
}

} // namespace dewdrop
