#pragma once

#include "play/items/Toys.h"

namespace dewdrop {

class CharaVessel;

/// A make-up (hua zhuang) tool. Held by its "huaZhuangPoint" to a face for a moment, it makes the
/// character up and leaves the finger for that character's hand.
class HuaZhuang final : public Toys {
public:
    DEW_COMPONENT(Toys, dragPlaySound)

    void Begin() override;
    void ToHitAllVessel() override;

    /// The front-most head within reach whose character can be made up.
    Ref<CharaVessel> HitTouOnDrag() const;

private:
    void StartUse();
    void EndUse();
    Routine HitTou();
    void MakeUp(CharaVessel& head);

    SoundType dragPlaySound = SoundType::none;
    Ref<Object> effect;
    Ref<Object> huaZhuangPoint;
    RoutineHandle search;
    int audioId = -1;
    bool isHitAllVessel = true;
};

} // namespace dewdrop
