#pragma once

#include "platform/physics/Collider.h"

namespace dewdrop {

/// A component that also derives from this hears of the first finger pressing its object's
/// collider, when that is the front-most one there. UI lying over the collider does not stop it.
/// The finger is at `Input::PointerPosition`.
class ColliderPointerHandler {
public:
    virtual ~ColliderPointerHandler() = default;

    virtual void ColliderDown() {}
    /// In every later frame of the press, wherever the finger is.
    virtual void ColliderDrag() {}
    /// Just before `ColliderUp`, when the finger is lifted on the collider that it pressed.
    virtual void ColliderTap() {}
    virtual void ColliderUp() {}
};

/// Calls the collider pointer hooks.
class ColliderPointer {
public:
    /// Called by the app, after the frame's input.
    void Dispatch();

private:
    Ref<Object> pressed;
};

} // namespace dewdrop
