#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class ParticleSystem;

/// After a while, draws its object's resting particles to a target, and hides when none is left.
class ParMove final : public Component {
public:
    DEW_COMPONENT(Component, speed, delayTime, target)

    /// The particles move with the target from now on.
    void SetTarget(ObjectOf newTarget);

    void Activate() override;
    void Deactivate() override { ParCanMove = false; }
    void Tick() override;

    float speed = 5;
    float delayTime = 1;

private:
    Ref<Object> target;
    bool ParCanMove = false;
};

} // namespace dewdrop
