#pragma once

#include "play/food/FoodTitle.h"
#include "play/items/Goods.h"

namespace dewdrop {

/// A food. When it is let go it is eaten, or else combined or cut, or else put down.
class Food : public Goods {
public:
    DEW_COMPONENT(Goods, canClickCut)

    Food();

    void Begin() override;
    void OnTouchDrag() override { ToHitVesselOnDrag(); }
    /// A food that cannot be dragged cannot be combined with either.
    void SetCanDrag(bool canDrag) override;
    void ToHitAllVessel() override;
    /// The foods that it was made from come back too.
    void RebuildAndInVessel() override;
    void RebuildReset() override;

    virtual void ToHitVesselOnDrag() { hand_Tf = HoverOverHandsAndBins(); }
    /// Combines the food with one under it, or cuts it if it was only tapped.
    virtual bool ComplateFood();
    virtual bool ClickCutFood();
    virtual void EatFoodCall(Ref<Vessel> /*mouth*/) {}

    Ref<dewdrop::FoodTitle> FoodTitle() const { return Get<dewdrop::FoodTitle>(); }

    bool canClickCut = true;
    /// Its listeners hear of one rebuild only.
    Event<Ref<Food>> onFoodRebuild;

protected:
    Ref<Object> hand_Tf;

private:
    Color startColor;
};

} // namespace dewdrop
