#pragma once

#include "foundation/core/GameTypes.h"
#include "play/camera/DragMoveCam.h"
#include "play/holders/Vessel.h"
#include "play/items/Goods.h"

namespace dewdrop {

/// A piece of fairy food ("Fp" is the food panel). It never lies about: what nobody eats flies
/// back into the stock.
class Fp_Food final : public Goods {
public:
    DEW_COMPONENT(Goods, foodType)

    Fp_Food() { hitTitles = {_MyTitleEnum::food}; }

    void OnTouchDrag() override;
    void ToHitAllVessel() override;
    void DropInGroundLine(Vec2 rayOrigin) override;
    /// A piece that is held, or on its way back, returns to the stock at once.
    void AppQuit() override;

    FairyFoodType foodType = FairyFoodType::none;
};

/// The edge scroll of fairy food, which never scrolls towards the open panel.
class DragMoveCam_fpFood final : public DragMoveCam {
public:
    DEW_COMPONENT(DragMoveCam)

    void MouseDrag() override;
};

/// A holder for fairy food, with no behaviour of its own.
class FP_FoodBanVessel final : public Vessel {
public:
    DEW_COMPONENT(Vessel)
};

} // namespace dewdrop
