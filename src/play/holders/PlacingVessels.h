#pragma once

#include "play/holders/Vessel.h"

namespace dewdrop {

/// A holder for one item, which takes on the rotation and scale of its first child.
class Vessel_PRS : public Vessel {
public:
    DEW_COMPONENT(Vessel)

    Vessel_PRS();

    void Begin() override;
};

/// A hook: it hangs a `Toy_CustomOriginPoint` up by that toy's own point.
class CustomOriginVessel final : public Vessel {
public:
    DEW_COMPONENT(Vessel)

    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;
};

/// A relay that keeps nothing, and sends what it is given on to another holder.
class EndToTargetVessel final : public Vessel {
public:
    DEW_COMPONENT(Vessel, targetVessel, isReInVessel)

    EndToTargetVessel();

    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;

    Ref<Vessel> targetVessel;
    /// What the target refuses looks for another holder, and does not just fall to the ground.
    bool isReInVessel = false;
};

} // namespace dewdrop
