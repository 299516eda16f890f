#pragma once

#include "platform/tween/Tween.h"
#include "play/touch/DragRotate.h"

namespace dewdrop {

/// A little animal that walks to and fro in front of a door.
class DoorPetMove final : public Component {
public:
    DEW_COMPONENT(Component, endLX, duration, isDefLookScaleX)

    void Prepare() override;
    void Activate() override { seq.Restart(); }
    void Deactivate() override { seq.Rewind(); }

private:
    /// It walks between this local x and its opposite.
    float endLX = 0;
    float duration = 1;
    /// Its skeleton's x scale on the way to `endLX`.
    float isDefLookScaleX = 1;
    Tween seq;
};

/// A balance whose beam is tipped with a finger while its pan stays level.
class DragRotate_Balance final : public DragRotate {
public:
    DEW_COMPONENT(DragRotate, rotateTf, reverseTf)

    void ColliderDrag() override;

private:
    Ref<Object> rotateTf, reverseTf;
};

} // namespace dewdrop
