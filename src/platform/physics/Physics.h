#pragma once

#include "platform/physics/Collider.h"

#include <vector>

namespace dewdrop {

/// A collider met by a query.
struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0};
    float distance = 0;
};

/// Queries over all colliders that are enabled and active.
class Physics {
public:
    /// Every collider that contains a world point, front to back.
    static std::vector<RayHit> AtPoint(Vec2 point);
    /// Every collider on an endless ray straight down, nearest first and ties front to back. One
    /// that contains `origin` is met there, at distance 0.
    static std::vector<RayHit> RayDown(Vec2 origin);

private:
    friend class Collider;

    std::vector<Collider*> colliders; ///< Each takes itself out when deactivated.
};

} // namespace dewdrop
