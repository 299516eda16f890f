/*
 * Tests whether an item let go near a mouth may be eaten, and then plays out the eating.
 * CanInVessel settles the drop, asking CanEatFood about the item's title. PutInVessel then shrinks
 * the item into the mouth and calls EatFood, which holds just the sound, the faces and the crumbs,
 * so that it also works without the swallowing.
 */
#include "play/bodyparts/CharaMouthVessel.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/ObjectPool.h"
#include "play/characters/Character.h"
#include "play/drop/HitSth.h"
#include "play/food/Food.h"

namespace dewdrop {

namespace {

constexpr float kSwallowSeconds = 0.2f;
constexpr float kChewSeconds = 2;
constexpr float kContentSeconds = 1.5f;

} // namespace

DEW_REGISTER(CantEatTitle)
DEW_REGISTER(CharaMouthVessel)

bool CharaMouthVessel::CanEatFood(Ref<FoodTitle> foodTitle) const
{
    // An item without a title is not edible, while a mouth without a CantEatTitle refuses no kind
    // of food.
    const Ref<CantEatTitle> cantEatTitle = Get<CantEatTitle>();
    if (!foodTitle ||
        (cantEatTitle && std::ranges::count(cantEatTitle->CantEat, foodTitle->foodType) > 0))
        return false;
    // A mouth without a Character has nobody who could be preoccupied, so it eats.
    return !Chara() || !Chara()->IsPreoccupied();
}

bool CharaMouthVessel::CanInVessel(Ref<Goods> item)
{
    if (!object().ActiveInTree() || !canHitVessel || !CanEatFood(item->Get<FoodTitle>()))
        return false;
    // The distance test also accepts an item too small to cover the hit point, if its center is
    // close enough.
    return IsCoveredBy(*item) || Distance(item->Bounds().Center(), object().Position()) <
                                     HitSth::hitCharaVesselDis(Mytitle);
}

void CharaMouthVessel::PutInVessel(Ref<Goods> item)
{
    item->SetCanDrag(false);
    item->MoveTo((EffectPoint ? *EffectPoint : object()).Position(), kSwallowSeconds);
    // Lasts as long as the move, so the item vanishes just as it arrives.
    item->ScaleTo(Vec2(0), kSwallowSeconds).OnComplete(item, [item] {
        item->RebuildAndInVessel();
    });
    EatFood(item);
    if (const Ref<Food> food = item.As<Food>())
        food->EatFoodCall(this);
}

void CharaMouthVessel::EatFood(Ref<Goods> eatFood)
{
    // All that is edible but no food comes in a cup.
    AudioManager::Instance().PlaySound(
        eatFood.As<Food>()
            ? AudioManager::RandomSoundType({SoundType::eatFood1, SoundType::eatFood2})
            : SoundType::drink);
    // A character whose face is shuijiao keeps it. Any other shows chi for 2 seconds and then
    // smiles for 1.5.
    if (const Ref<Character> owner = Chara();
        owner && owner->GetNowFace() != CharacterFace::shuijiao) {
        owner->ChangeFaceAMinites(CharacterFace::chi, kChewSeconds,
                                  {owner, [owner] { owner->SmileBriefly(kContentSeconds); }});
    }
    ObjectPool::Instance().CreateObject(MyGlobal::Smoke_Food(), object().Position(),
                                        MyGlobal::Instance().ActiveScene_Tf());
}

} // namespace dewdrop
