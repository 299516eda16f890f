#pragma once

#include "play/items/Goods.h"

namespace dewdrop {

/// A toy or an accessory. Hands reach for it and bins open under it while it is carried.
class Toys : public Goods {
public:
    DEW_COMPONENT(Goods)

    Toys();

    void OnTouchDrag() override { ToHitVesselOnDrag(); }
    virtual void ToHitVesselOnDrag() { hand_Tf = HoverOverHandsAndBins(); }

protected:
    Ref<Object> hand_Tf;
};

} // namespace dewdrop
