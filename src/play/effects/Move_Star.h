#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// Flies to a target, once, and reports its arrival.
class Move_Star final : public Component {
public:
    DEW_COMPONENT(Component, speed, target_Tf, finishedDis, canMove)

    void Tick() override;

    float speed = 20;
    Ref<Object> target_Tf;
    float finishedDis = 0.1f;
    bool canMove = true;
    /// Its listeners hear of one arrival only.
    Event<> onMoveFinished;
};

} // namespace dewdrop
