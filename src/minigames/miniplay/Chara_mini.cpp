/*
 * Sets what a miniature figure may hit, groups its children's vessels by title, and lets its mouth
 * take only food that covers it.
 */
#include "minigames/miniplay/Chara_mini.h"

#include "play/food/FoodTitle.h"

namespace dewdrop {

DEW_REGISTER(Chara_mini)
DEW_REGISTER(CharaMiniMouthVessel)

Chara_mini::Chara_mini()
{
    using enum _MyTitleEnum;
    hitTitles = {ground_mini, groundVessel_mini, rock_mini, chair_mini, justCharacter_mini};
    hitCharaTitles.clear();
}

const CharaVesselMap& Chara_mini::ChildCharaVesselDic()
{
    // Filled at the first call and then kept, so a part added later is not listed.
    if (_childCharaVesselDic.empty()) {
        for (const Ref<Object>& child : object().Children()) {
            if (const Ref<CharaVessel> part = child->Get<CharaVessel>())
                _childCharaVesselDic[part->Mytitle].push_back(part);
        }
    }
    return _childCharaVesselDic;
}

bool CharaMiniMouthVessel::CanInVessel(Ref<Goods> item)
{
    return IsCoveredBy(*item) && CanEatFood(item->Get<FoodTitle>());
}

} // namespace dewdrop
