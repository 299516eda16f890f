#pragma once

#include "platform/navigation/WalkableMesh.h"
#include "platform/scene/Component.h"

#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace dewdrop {

/// A room's walkable floor: polygons with holes, in its object's space. It counts while it is
/// enabled and active. It is cut into cells on a thread of its own as soon as it is read, since
/// that takes a frame's worth of time, and again when first needed after it changed.
class NavMesh final : public Component {
public:
    using Outline = WalkableMesh::Outline;

    DEW_COMPONENT(Component, floors, holes, margin)

    /// The nearest walkable world point within `radius`, over all floors that count.
    static std::optional<Vec2> SamplePosition(Vec2 point, float radius);
    /// The floor that `SamplePosition` would choose.
    static Ref<NavMesh> NearestTo(Vec2 point, float radius);

    void SetFloors(std::vector<Outline> newFloors);
    void SetHoles(std::vector<Outline> newHoles);
    /// Leaves only the floor between two local x walkable, as in a room that opens bit by bit.
    void LimitTo(float left, float right);

    // In world space.
    std::optional<Vec2> Nearest(Vec2 point, float radius);
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to);

    void Loaded() override;
    void Activate() override;
    void Deactivate() override;

private:
    const WalkableMesh* Mesh();
    WalkableMesh::Plan CurrentPlan() const;

    std::vector<Outline> floors;
    std::vector<Outline> holes;
    float margin = 0; ///< How far walkers keep from every edge.

    std::optional<Vec2> limits;
    std::unique_ptr<WalkableMesh> mesh;
    /// The cells of the floor as it was read, until they are first needed.
    std::future<std::unique_ptr<WalkableMesh>> building;
    bool stale = true;
};

} // namespace dewdrop
