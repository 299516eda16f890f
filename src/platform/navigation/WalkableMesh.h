#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace dewdrop {

/// A floor cut into convex cells that paths can be found over. The only user of Recast and Detour.
class WalkableMesh {
public:
    using Outline = std::vector<Vec2>;

    /// The union of `floors`, less `holes`, kept `margin` away from every edge.
    struct Plan {
        std::vector<Outline> floors;
        std::vector<Outline> holes;
        float margin = 0;
        std::optional<Vec2> limits; ///< The least and the greatest x to keep.
    };

    /// None when nothing walkable is left.
    static std::unique_ptr<WalkableMesh> Build(const Plan& plan);

    std::optional<Vec2> Nearest(Vec2 point, float radius) const;

    /// The corners of the shortest walk, both ends included. When `to` is cut off, it ends on the
    /// shore facing it.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

private:
    struct Free {
        void operator()(dtNavMesh* mesh) const;
        void operator()(dtNavMeshQuery* query) const;
    };

    std::unique_ptr<dtNavMesh, Free> mesh;
    std::unique_ptr<dtNavMeshQuery, Free> query;
};

} // namespace dewdrop
