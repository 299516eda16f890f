#pragma once

#include "play/holders/Vessel.h"

namespace dewdrop {

class MyCollButton;

/// A bed in which a character lies down and sleeps. A tap turns its quilt down or pulls it up.
class Bed_Vessel final : public Vessel {
public:
    DEW_COMPONENT(Vessel, quilt, openScale, isOpened)

    Bed_Vessel();
    void Begin() override;
    /// The sleeper takes the place and the angle of the rest point.
    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;

private:
    void SetAsleep(Ref<Goods> sleeper, bool asleep) const;
    void TurnQuilt();

    Ref<Object> quilt;
    /// The quilt's scale when it is turned down.
    Vec2 openScale{1};
    bool isOpened = false;
    Ref<MyCollButton> myCollButton;
    Ref<Object> z_Particle;
};

} // namespace dewdrop
