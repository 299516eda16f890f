/*
 * Hands whatever is dropped on a fairy over to EatFood, unless a game wish, a talk or furniture
 * keeps her busy.
 */
#include "fairies/pet/FairyBodyVessel.h"

#include "fairies/pet/Fairy.h"

namespace dewdrop {

DEW_REGISTER(FairyBodyVessel)

void FairyBodyVessel::Begin()
{
    Base::Begin();
    fairy = GetInParent<Fairy>();
}

bool FairyBodyVessel::CanInVessel(Ref<Goods> item)
{
    if (!fairy)
        return false;
    using enum FairyPurposeType;
    const FairyPurposeType purpose = fairy->purposeType;
    // furnPlay includes the walk there, during which canTouch is what still lets her eat.
    const bool isInFurniture = purpose == furnPlay && !fairy->canTouch;
    const bool isBusy = purpose == miniGame || purpose == talkWithFairy || isInFurniture;
    return !isBusy && Base::CanInVessel(item);
}

void FairyBodyVessel::HowDoInVessel(Ref<Goods> item, Vec3 /*dropPos*/)
{
    item->OutVessel(true);
    fairy->EatFood(item);
}

} // namespace dewdrop
