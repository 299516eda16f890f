#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// A parallax layer: it moves against the camera's travel, from wherever both stood when the room
/// was last entered.
class MoveBg final : public Component {
public:
    DEW_COMPONENT(Component, moveSpeed, justX)

    void Begin() override;
    void LateTick() override;

    /// The share of the camera's travel. A far layer, which lags behind, has a negative one.
    float moveSpeed = 0.2f;
    bool justX = true;

private:
    Vec2 camStartPos_World{0};
    Vec2 startPos_World{0};
    bool isInit = false;
};

} // namespace dewdrop
