/*
 * Piles slices through a child holder: its events keep isPile and parPileVesel up to date on both
 * slices concerned, and a rebuild works from the top of the pile down.
 */
#include "play/food/Food_Cut.h"

#include "play/holders/Vessel.h"

namespace dewdrop {

namespace {
constexpr int kMostRebuilds = 19;
}

DEW_REGISTER(Food_Cut)

void Food_Cut::Prepare()
{
    if (const Ref<Object> child = Find("PileVessel"); child && !pileVessel)
        pileVessel = child->Get<Vessel>();
    if (!pileVessel)
        return;

    const auto restack = [this](Ref<Goods> item, Ref<Vessel> beneath) {
        UpdateIsPile();
        if (const Ref<Food_Cut> slice = item.As<Food_Cut>()) {
            slice->parPileVesel = beneath;
            slice->UpdateIsPile();
        }
    };
    pileVessel->onChildAdded.Add(this, [=, this](Ref<Goods> item) { restack(item, pileVessel); });
    pileVessel->onChildRemoved.Add(this, [=](Ref<Goods> item) { restack(item, nullptr); });
}

void Food_Cut::SetCanDrag(bool canDrag)
{
    Base::SetCanDrag(canDrag);
    if (pileVessel)
        pileVessel->SetVesselCanUse(canDrag);
}

void Food_Cut::UpdateIsPile()
{
    // The holder changes its list before it raises either event, so this count is already current.
    isPile = parPileVesel || (pileVessel && !pileVessel->childGoodss().empty());
}

void Food_Cut::RebuildAndInVessel()
{
    for (int rebuilt = 0; pileVessel && !pileVessel->childGoodss().empty(); ++rebuilt) {
        // With 19 rebuilds done and an item still there, it gives up, and this slice stays as
        // well.
        if (rebuilt == kMostRebuilds)
            return;
        pileVessel->GetLastGoods()->RebuildAndInVessel();
    }
    Base::RebuildAndInVessel();
}

} // namespace dewdrop
