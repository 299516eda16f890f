#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// Scrolls the view while the item beside it is carried near a side of the screen.
class DragMoveCam : public Component {
public:
    DEW_COMPONENT(Component, canMove)

    /// Called in every frame in which the item follows a finger.
    virtual void MouseDrag() { Scroll(true); }

    /// Set by the item while it is carried.
    bool canMove = false;

protected:
    void Scroll(bool mayGoRight) const;
};

} // namespace dewdrop
