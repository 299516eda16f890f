/*
 * Keeps a register of live foods by kind: activation lists a food under its current foodType,
 * deactivation strikes it off, and AllOfKind reads one list.
 */
#include "play/food/FoodTitle.h"

#include "foundation/rooms/DontDestory.h"
#include "play/items/Goods.h"

namespace dewdrop {

DEW_REGISTER(FoodTitle)

void FoodTitle::Activate()
{
    DontDestory::AllFoodTitleDic()[foodType].emplace_back(this);
}

void FoodTitle::Deactivate()
{
    // Its kind may have changed since it was listed.
    for (auto& [kind, foods] : DontDestory::AllFoodTitleDic())
        std::erase(foods, this);
}

std::vector<Ref<FoodTitle>> FoodTitle::AllOfKind(FoodEnum kind)
{
    // A copy, so the caller can walk it while foods come and go.
    std::vector<Ref<FoodTitle>> foods = DontDestory::AllFoodTitleDic()[kind];
    std::erase(foods, nullptr);
    return foods;
}

Color FoodTitle::FoodColor() const
{
    return _foodColor == kBlack && foodInfo ? foodInfo->GetColor() : _foodColor;
}

Ref<Goods> FoodTitle::FoodGoods() const
{
    return Get<Goods>();
}

} // namespace dewdrop
