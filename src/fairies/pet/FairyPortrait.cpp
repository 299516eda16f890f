/*
 * Dresses the skeleton on its own object, first the body and then default clothes, without asking
 * the saved record.
 */
#include "fairies/pet/FairyPortrait.h"

#include "fairies/pet/FairyCtrl.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {

DEW_REGISTER(FairyPortrait)

void FairyPortrait::Prepare()
{
    const auto skeleton = Get<SkeletonAnimation>();
    FairyCtrl::ChangeSlot(fairyType, skeleton);
    FairyCtrl::WearDefaultClothes(fairyType, skeleton);
}

} // namespace dewdrop
