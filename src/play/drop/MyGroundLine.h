#pragma once

#include "play/items/Goods.h"

namespace dewdrop {

/// A room's floor: the colliders of the objects named "GroundLine".
class MyGroundLine {
public:
    MyGroundLine() = delete;

    static bool IsGroundLine(const Collider& collider);
    /// The height of the floor under a point; the point's own where there is none.
    static float PointFromGround(Vec2 worldPos);
    /// Lets an item fall to the floor.
    static void DropDown(Ref<Goods> item);
    static void DropDown(Ref<Goods> item, Vec2 dropPos);
};

} // namespace dewdrop
