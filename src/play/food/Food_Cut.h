#pragma once

#include "play/food/Food.h"

namespace dewdrop {

/// The cut form of a food. Its child "PileVessel" holds one more slice, so that slices pile up.
class Food_Cut : public Food {
public:
    DEW_COMPONENT(Food, pileVessel)

    /// A slice goes back to the pool, and the food that it was cut from comes back in its stead.
    Food_Cut()
    {
        hitTitles.push_back(_MyTitleEnum::cutFood);
        canRebuild = false;
    }

    void Prepare() override;
    /// One that is fixed or on its way out takes no further slice, which would be lost with it.
    void SetCanDrag(bool canDrag) override;
    /// The slices that lie on it go back first.
    void RebuildAndInVessel() override;
    bool ComplateFood() override { return !isPile && Base::ComplateFood(); }
    bool ClickCutFood() override { return false; }

    /// It lies on another slice, or carries one.
    bool isPile = false;
    /// The holder of the slice that it lies on.
    Ref<Vessel> parPileVesel;
    Ref<Vessel> pileVessel;

private:
    void UpdateIsPile();
};

} // namespace dewdrop
