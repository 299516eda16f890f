#pragma once

#include "platform/physics/ColliderPointer.h"

namespace dewdrop {

class Camera;

/// Turns its object about its origin while a finger drags it round.
class DragRotate : public Component, public ColliderPointerHandler {
public:
    DEW_COMPONENT(Component, cam, reverse, leftRotate, rightRotate)

    void ColliderDown() override;
    void ColliderDrag() override;
    void ColliderUp() override;

    /// Reads the angle as lying between -180 and 180 before it clamps.
    static float ClampAngle(float angle, float min, float max);

    /// The main camera when there is none.
    Ref<Camera> cam;
    /// Turns against the finger.
    bool reverse = false;
    /// The limits of the turn. It is free when they are equal.
    float leftRotate = 0;
    float rightRotate = 0;
    CallBack<> OnDragRotate;

protected:
    /// Turns `target` about its origin as far as the finger has gone round it, within the limits.
    void TurnWithFinger(Object& target, bool against);

private:
    Vec2 PointerInWorld() const;

    Vec2 lastPos{0};
};

} // namespace dewdrop
