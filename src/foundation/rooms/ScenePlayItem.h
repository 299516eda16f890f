#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace dewdrop {

/// The base of the controller on a room's root.
class ScenePlayItem : public Component {
public:
    DEW_COMPONENT(Component, dragInMiniPar, dragInMiniSorting, groundPar, miniPlayRangePar)

    /// The current room's controller; empty in a room that has none.
    static Ref<ScenePlayItem> Instance();

    /// The parent of whatever lies on the ground.
    Ref<Object> GroundPar() const { return groundPar ? groundPar : Ref<Object>(object()); }

    void Begin() override;

    /// The parent and sorting order of an item dragged in a miniature play set.
    Ref<Object> dragInMiniPar;
    int dragInMiniSorting = 5;
    /// The miniature play areas. Each one's children are the corners of its `miniPlayRange`.
    std::vector<Ref<Object>> miniPlayRangePar;
    std::vector<std::vector<Vec2>> miniPlayRange;

private:
    Ref<Object> groundPar;
};

} // namespace dewdrop
