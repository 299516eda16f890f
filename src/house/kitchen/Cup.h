#pragma once

#include "play/food/FoodTitle.h"
#include "play/items/Goods.h"

namespace dewdrop {

/// A cup, which shows a drink by its child "water_" plus that drink's name. A character drinks it
/// when it is carried over the mouth.
class Cup : public Goods {
public:
    DEW_COMPONENT(Goods, isEmpty)

    Cup();

    void Begin() override;
    void OnTouchDrag() override { ToHitVesselOnDrag(); }
    void RebuildReset() override;

    virtual void ToHitVesselOnDrag();
    virtual void SetFull(std::string_view drink);
    virtual void SetEmpty();
    /// No name empties it.
    void ChangeCupState(std::string_view drink);
    /// Whether it has a picture of that drink.
    bool CanAddWater(std::string_view drink) const { return PictureOf(drink) != nullptr; }
    bool CanBeFilledWith(std::string_view drink) const { return isEmpty && CanAddWater(drink); }

    Ref<dewdrop::FoodTitle> FoodTitle() const { return Get<dewdrop::FoodTitle>(); }

    bool isEmpty = true;

private:
    Ref<Object> PictureOf(std::string_view drink) const;
    bool ShowsDrink() const;
};

} // namespace dewdrop
