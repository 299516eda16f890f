/*
 * Makes a seat out of a vessel: the add and remove events bend and reset a character's limbs, a
 * seated character turns newcomers away, and a thing that is pushed off can fall in front. The
 * riding seat builds on this and hides one leg while its rider sits.
 */
#include "house/props/Chair.h"

#include "foundation/tools/FindHelper.h"
#include "platform/physics/Collider.h"
#include "play/items/Goods.h"

#include <algorithm>

namespace dewdrop {

DEW_REGISTER(Chair)
DEW_REGISTER(Chair_RideHorse)

Chair::Chair()
{
    Mytitle = _MyTitleEnum::chair;
    maxCount = 1;
    pointCount = 1;
    onlyInclude = true;
}

void Chair::Begin()
{
    onChildAdded.Add(this, [this](Ref<Goods> item) { CharacterSitDown(item, true); });
    onChildRemoved.Add(this, [this](Ref<Goods> item) { CharacterSitDown(item, false); });
}

bool Chair::CanInVessel(Ref<Goods> item)
{
    const auto seated = childGoodss();
    // Only a character counts as taking the seat. With a thing on it this stays false, and
    // Vessel's own check decides.
    const bool taken = std::ranges::any_of(
        seated, [](const Ref<Goods>& on) { return static_cast<bool>(on.As<IChara>()); });
    return Vessel::CanInVessel(item) && !(taken && IsFull());
}

void Chair::OutGoodsMove(Ref<Goods> pushed)
{
    // The drop in front needs both this setting and a collider to measure; otherwise Vessel moves
    // the item.
    const Ref<Collider> outline = this_Coll2D();
    if (howDoWenSetFull != SetFull::toOtherBox || !outline)
        return Vessel::OutGoodsMove(pushed);
    // From the front edge, below the seat's feet, so that it comes to rest before the seat.
    pushed->HitVesselFrom({pushed->object().Position().x, outline->Bounds().min.y});
    // Vessel::OutGoodsMove is skipped on this path, so the event is raised here.
    onVesselFull(ObjectOf(pushed));
}

void Chair::CharacterSitDown(Ref<Goods> inGoods, bool isSitDown)
{
    const Ref<IChara> character = inGoods.As<IChara>();
    if (character && isSitDown)
        character->SitDown();
    else if (character)
        character->ResetLimbsRotate();
}

void Chair_RideHorse::Begin()
{
    Base::Begin();
    // The rider may be gone again by the time its move ends; then the leg is shown, not hidden.
    onChildAddedFin.Add(this, [this](Ref<Goods> rider) { ShowLeg(rider, !Holds(rider)); });
    onChildRemoved.Add(this, [this](Ref<Goods> rider) { ShowLeg(rider, true); });
}

void Chair_RideHorse::ShowLeg(Ref<Goods> rider, bool shown) const
{
    if (!rider.As<IChara>())
        return;
    if (const Ref<Object> leg = FindHelper::FindChild(rider, hideLegName))
        leg->SetActive(shown);
}

} // namespace dewdrop
