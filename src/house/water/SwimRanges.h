#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace dewdrop {

/// The outline of the water that fish swim in, and the box in which points of it are looked for.
class SwimRange : public Component {
public:
    DEW_COMPONENT(Component, range_Tfs, lRangePoint, rRangePoint)

protected:
    using Space = Vec3 (Object::*)() const;

    /// A random point inside the outline. Where the box misses the outline, one of its corners.
    Vec3 DrawPoint(Space positionOf) const;

private:
    std::vector<Ref<Object>> range_Tfs;
    Ref<Object> lRangePoint, rRangePoint;
};

/// The range of fish that can be carried off, and so may have any parent.
class FishMoveRange final : public SwimRange {
public:
    DEW_COMPONENT(SwimRange)

    Vec3 GetNextPoint_World() const { return DrawPoint(&Object::Position); }
    /// `fishPar` must be neither turned nor scaled.
    Vec3 GetNextPoint_Local(const Object& fishPar) const;
};

/// The range of fish that share their parent with its points.
class Port_FishMoveRange final : public SwimRange {
public:
    DEW_COMPONENT(SwimRange)

    Vec3 GetNextPoint() const { return DrawPoint(&Object::LocalPosition); }
};

} // namespace dewdrop
