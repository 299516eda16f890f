#pragma once

#include "platform/tween/Tween.h"
#include "play/food/FoodEnum.h"

namespace dewdrop {

class Collider;

/// Makes the item beside it pour while it is held, and reports what its child "HitColl" stays over.
class Topple final : public Component {
public:
    DEW_COMPONENT(Component, dragRotateTf, DragRotate_Z, holdDuration, hitEnum)

    void Begin() override;

    /// The part that tilts.
    Ref<Object> dragRotateTf;
    float DragRotate_Z = 45;
    /// How long it must pour on something.
    float holdDuration = 0.5f;
    std::vector<FoodEnum> hitEnum{FoodEnum::water};
    CallBack<Ref<Collider>> onHitIn;

private:
    void SetPouring(bool pouring);
    Routine WatchTargets();

    Ref<Object> effect;
    Ref<Collider> toHit_Coll;
    Tween rotateTween;
    RoutineHandle watch;
    int audioId = -1;
};

} // namespace dewdrop
