#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace dewdrop {

/// Walks its object over a `NavMesh` while it is enabled. It moves x and y only, and never turns
/// the object. Disabling it forgets the walk.
class NavAgent final : public Component {
public:
    DEW_COMPONENT(Component, speed)

    /// Enabled, and standing on a floor.
    bool IsOnNavMesh() const;
    /// Jumps to the walkable point nearest to `point` and stops. False when there is no floor.
    bool Warp(Vec2 point);
    /// Sets off for `point`, or the shore facing it if it is cut off. False while disabled or
    /// floorless.
    bool SetDestination(Vec2 point);
    void ResetPath();

    /// Where the walk really ends; where the agent stands if it was sent nowhere.
    Vec2 Destination() const;
    bool HasPath() const { return !corners.empty(); }
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    Vec2 Velocity() const { return velocity; }

    void Simulate() override;
    void Deactivate() override { ResetPath(); }

    float speed = 2;

private:
    std::vector<Vec2> corners; ///< Those still ahead.
    Vec2 velocity{0};
};

} // namespace dewdrop
