#pragma once

#include "platform/tween/Tween.h"
#include "play/holders/Vessel.h"

namespace dewdrop {

/// A bin. It lifts its lid under a carried item, and swallows what is dropped in.
class Trash : public Vessel {
public:
    DEW_COMPONENT(Vessel, gaizi)

    Trash();

    void Begin() override;
    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;
    void InHitSth_Drag() override;
    void RemoveHitSth_Drag() override { MoveLid(0); }

private:
    Tween MoveLid(float lift);
    void Swallow(Ref<Goods> item);

    /// The lid; by default the child "Gaizi".
    Ref<Object> gaizi;
    float lidRestY = 0;
    Tween lidTween;
};

} // namespace dewdrop
