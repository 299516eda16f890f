/*
 * Finds which hand, holder, mouth or food a dragged item is over, and with _HitHand gives an item
 * to a hand. A hand or mouth counts as hit when its hit point is inside the bounds of the dragged
 * thing, whereas foods are matched by overlapping bounds.
 */
#include "platform/physics/Physics.h"
#include "play/bodyparts/CharaHandVessel.h"
#include "play/drop/HitSth.h"
#include "play/food/FoodTitle.h"

namespace dewdrop {

Ref<Object> HitSth::_HitHand_OnDrag(Ref<Goods> item)
{
    if (std::ranges::count(item->hitCharaTitles, _MyTitleEnum::characters_hand) == 0)
        return {};
    const Rect bounds = item->Bounds();
    for (const Ref<CharaVessel>& part : CharaVessel::AllOfKind(_MyTitleEnum::characters_hand)) {
        const Ref<CharaHandVessel> hand = part.As<CharaHandVessel>();
        if (!hand || !hand->IsLive() || !hand->canHitVessel || !hand->Chara())
            continue;
        // A hand that the drag has left stops reaching here. The first hand that can take the item
        // ends the search, so those after it keep their state for this frame.
        if (!bounds.Contains(hand->HitPointTf()->Position())) {
            hand->StopReaching();
        } else if (hand->CanInVessel(item) && (hand->canHold || hand->isHang)) {
            hand->Reach();
            return hand->object();
        }
    }
    return {};
}

void HitSth::_HitVessel_OnDrag(Ref<Collider> coll, _MyTitleEnum kind)
{
    if (!coll)
        return;
    // Every holder of the kind along the ray is told, not just the nearest, so one that lies
    // behind another still reacts.
    for (const RayHit& hit : Physics::RayDown(coll->object().Position())) {
        const Ref<Vessel> holder = hit.collider ? hit.collider->Get<Vessel>() : nullptr;
        if (holder && holder->Mytitle == kind)
            holder->HitSth_Drag();
    }
}

Ref<ICharaMouseVessel> HitSth::_HitMouth_OnDrag(Ref<FoodTitle> food, Ref<Collider> coll)
{
    const Ref<Goods> item = food->FoodGoods();
    // `coll` replaces just the shape that is tested; the mouth is still asked about the food
    // itself.
    const Rect bounds = coll ? coll->Bounds() : item->Bounds();
    for (const Ref<CharaVessel>& mouth : CharaVessel::AllOfKind(_MyTitleEnum::character_Mouth)) {
        if (mouth->IsLive() && mouth->canHitVessel &&
            bounds.Contains(mouth->HitPointTf()->Position()) && mouth->CanInVessel(item))
            return mouth.As<ICharaMouseVessel>();
    }
    return {};
}

std::vector<Ref<Collider>> HitSth::_HitSthOnDrag(Ref<Collider> coll,
                                                 const std::vector<FoodEnum>& kinds)
{
    std::vector<Ref<Collider>> overlapping;
    for (const FoodEnum kind : kinds) {
        for (const Ref<FoodTitle>& food : FoodTitle::AllOfKind(kind)) {
            const Ref<Collider> shape = food->Get<Collider>();
            if (shape && shape->Bounds().Overlaps(coll->Bounds()))
                overlapping.push_back(shape);
        }
    }
    return overlapping;
}

void HitSth::_HitHand(Ref<Object> hand, Ref<Object> stuff)
{
    const Ref<Goods> item = stuff->Get<Goods>();
    const Ref<CharaHandVessel> given = hand->Get<CharaHandVessel>();
    // Anything that is no item, or is not meant for hands, is left where it is.
    if (item && given &&
        std::ranges::count(item->hitCharaTitles, _MyTitleEnum::characters_hand) > 0)
        given->NearerHand(stuff->Position())->PutInVessel(item);
}

} // namespace dewdrop
