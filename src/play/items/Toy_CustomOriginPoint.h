#pragma once

#include "play/items/Toys.h"

namespace dewdrop {

/// A toy that is hung up by a point of its own, its descendant "originPoint", when that point lies
/// inside a holder of its special kind.
class Toy_CustomOriginPoint final : public Toys {
public:
    DEW_COMPONENT(Toys, specialVesselType)

    void Begin() override;
    void HitVessel() override;

    Ref<Object> originPoint;
    _MyTitleEnum specialVesselType = _MyTitleEnum::ground;
};

} // namespace dewdrop
