#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class Tr_Tool;

/// Shows without words what to do: a ring around each place that needs the current tool, and,
/// while that tool lies idle, a hand that moves from it to the first of them.
class Tr_Hint final : public Component {
public:
    DEW_COMPONENT(Component, rings, pointer)

    void LateTick() override;

private:
    void RingGoals(const std::vector<Vec2>& goals) const;
    void Point(Vec2 from, Vec2 to) const;

    /// Has a child for each goal of the busiest tool.
    Ref<Object> rings;
    Ref<Object> pointer;
    float idleSeconds = 0;
};

} // namespace dewdrop
