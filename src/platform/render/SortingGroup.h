#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// Makes the renderers on its object and below it sort as one, at this order and the object's z.
/// Their own orders count only among themselves.
class SortingGroup : public Component {
public:
    DEW_COMPONENT(Component, sortingOrder, sortAtRoot)

    /// A canvas says no: its members of equal order draw in tree order, whatever their z.
    virtual bool SortsByDepth() const { return true; }
    /// Such a group belongs to the glass and not to the world: off-screen cameras do not see it.
    virtual bool IsOnScreen() const { return false; }

    int sortingOrder = 0;
    /// Sorts among the top-level things even when it lies inside another group.
    bool sortAtRoot = false;
};

} // namespace dewdrop
