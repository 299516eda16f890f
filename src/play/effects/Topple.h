#pragma once

#include "foundation/audio/SoundType.h"
#include "platform/tween/Tween.h"
#include "play/food/FoodEnum.h"

namespace dewdrop {

class Collider;

/// Makes the item beside it tilt and pour while it is held.
class Pourer : public Component {
public:
    DEW_COMPONENT(Component, dragRotateTf, DragRotate_Z)

    /// The part that tilts.
    Ref<Object> dragRotateTf;
    float DragRotate_Z = 45;

protected:
    struct Spout {
        /// Shown while it pours, if there are any.
        Ref<Object> drops;
        /// Where they fall.
        Ref<Collider> reach;
        SoundType sound = SoundType::none;
        std::vector<FoodEnum> targets;
        /// The time between two looks at what is within reach.
        float seconds = 0;
    };

    void PourWhileHeld(Spout chosen);
    /// The target has been within reach at two looks in a row.
    virtual void PourOn(Ref<Collider> target) = 0;

private:
    void SetPouring(bool pouring);
    Routine WatchTargets();

    Spout spout;
    Tween rotateTween;
    RoutineHandle watch;
    int audioId = -1;
};

/// Pours, and reports what its child "HitColl" stays over.
class Topple final : public Pourer {
public:
    DEW_COMPONENT(Pourer, holdDuration, hitEnum)

    void Begin() override;

    /// How long it must pour on something.
    float holdDuration = 0.5f;
    std::vector<FoodEnum> hitEnum{FoodEnum::water};
    CallBack<Ref<Collider>> onHitIn;

private:
    void PourOn(Ref<Collider> target) override { onHitIn(target); }
};

} // namespace dewdrop
