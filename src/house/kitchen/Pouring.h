#pragma once

#include "play/effects/Topple.h"

namespace dewdrop {

class Cup;

/// Makes the item beside it pour its "Waterdrops" while it is held, and fill the empty cups that
/// its child "WaterColl" stays over.
class Kettle final : public Pourer {
public:
    DEW_COMPONENT(Pourer, waterName, dragSoundType, foodEnums)

    void Begin() override;

    /// The drink that it pours.
    std::string waterName = "water";

private:
    void PourOn(Ref<Collider> target) override;

    SoundType dragSoundType = SoundType::none;
    std::vector<FoodEnum> foodEnums{FoodEnum::water};
};

/// A dispenser, which fills a cup that is put into the holder beside it.
class WaterMechine final : public Component {
public:
    DEW_COMPONENT(Component, waterName, water_Tf)

    void Begin() override;
    void Deactivate() override { StopFilling(); }

private:
    Routine Fill(Ref<Cup> cup);
    void StopFilling();

    /// The drink that it pours.
    std::string waterName;
    /// The stream, with its pivot at the tap; by default the descendant named like the drink.
    Ref<Object> water_Tf;
    Tween tween_bar;
    RoutineHandle addCoff;
};

} // namespace dewdrop
