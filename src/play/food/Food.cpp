/*
 * Decides what becomes of a food on release: `ToHitAllVessel` tries a mouth, then `ComplateFood`
 * tries combining and cutting, and a vessel is the last resort. The first success ends the chain.
 * The `FoodTitle` beside it holds the table row found in `Begin` and the ingredients that a
 * rebuild brings back.
 */
#include "play/food/Food.h"

#include "foundation/rooms/MyGlobal.h"
#include "platform/render/SpriteRenderer.h"
#include "play/drop/HitSth.h"
#include "play/food/FoodCompose.h"
#include "play/food/Food_Cut.h"

namespace dewdrop {

DEW_REGISTER(Food)

Food::Food()
{
    using enum _MyTitleEnum;
    hitTitles = {ground, groundVessel, rock, chair, shelf, food};
    // Inserted at the front, ahead of any titles that the base class put there.
    hitCharaTitles.insert(hitCharaTitles.begin(), character_Mouth);
    canRebuild = true;
    canInTrash = true;
}

void Food::Begin()
{
    if (const auto title = FoodTitle(); title && title->canComplate) {
        // A name that is absent or occurs twice leaves `foodInfo` empty, and `CanCutFood` then
        // refuses the food.
        title->foodInfo = FoodCompose::Instance().FindByName(title->foodName);
        if (!title->foodInfo) // "the food's name is not the table's"
            Log("食物名字跟存的数据不一样  {}   {}", Name(), title->foodName);
    }
    Base::Begin();
    if (const auto sprite = GetInChildren<SpriteRenderer>())
        startColor = sprite->color;
}

void Food::SetCanDrag(bool canDrag)
{
    canTouch = canDrag;
    if (const auto title = FoodTitle())
        title->SetEnabled(canDrag);
}

void Food::ToHitAllVessel()
{
    if (!HitSth::HitCharaVessel(this) && !ComplateFood())
        HitVessel();
}

bool Food::ComplateFood()
{
    if (!FoodTitle() || !FoodTitle()->canComplate)
        return false;
    if (HitSth::_CompoundFood(FoodTitle(), MyGlobal::Smoke_Food()))
        return true;
    // A cut needs a tap without finger movement, and a release over the UI counts only with
    // `ignoreUI`.
    return canClickCut && (!hitUI || ignoreUI) && !FingerMoved() && ClickCutFood();
}

bool Food::ClickCutFood()
{
    if (!FoodCompose::CanCutFood({FoodTitle()}))
        return false;
    HitSth::PuffFood(MyGlobal::Smoke_Food(), *FoodTitle());
    const Ref<Food_Cut> slice = HitSth::CutFood(this);
    if (slice)
        slice->HitVessel();
    // Without a slice the answer is false, so `ToHitAllVessel` puts this food down instead.
    return slice != nullptr;
}

void Food::RebuildAndInVessel()
{
    if (const auto title = FoodTitle()) {
        // The list is emptied before the walk, so each ingredient is brought back once; one that
        // was itself combined unwinds its own ingredients in turn.
        for (const auto& ingredient : std::exchange(title->foodElem, {})) {
            if (ingredient && ingredient->FoodGoods())
                ingredient->FoodGoods()->RebuildAndInVessel();
        }
    }
    Base::RebuildAndInVessel();
}

void Food::RebuildReset()
{
    // Listeners run before the base class resets the food.
    onFoodRebuild(this);
    onFoodRebuild.Clear();
    Base::RebuildReset();
    if (const auto sprite = GetInChildren<SpriteRenderer>())
        sprite->color = startColor;
    SetActive(true);
}

} // namespace dewdrop
