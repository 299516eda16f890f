/*
 * Turns outlines into a navigation mesh and finds points and paths on it. Build samples the plan
 * on a grid, lets Recast shrink it, trace it and split it into convex cells, and packs these for
 * Detour. Nearest and FindPath both start with Locate, which ties a point to a cell. Plan points
 * are x and y; the height that Recast and Detour need is added on the way in and dropped on the
 * way out.
 */
#include "platform/navigation/WalkableMesh.h"

#include "platform/physics/Geometry.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace dewdrop {
namespace {

using Outlines = std::vector<WalkableMesh::Outline>;

constexpr float kCellSize = 0.1f;
// Lets a traced outline stray up to one cell, 0.1, from the grid's steps, which straightens
// slanted edges into fewer corners.
constexpr float kOutlineErrorCells = 1.0f;
constexpr int kHeadroomCells = 3;
constexpr int kMaxPathLength = 256;
constexpr int kMaxSearchNodes = 2048;
constexpr float kAnyDistance = 1000;

/// Recast's floor is the x-z plane.
using Point = std::array<float, 3>;

Point ToFloor(Vec2 point)
{
    return {point.x, 0, point.y};
}

Vec2 FromFloor(const Point& point)
{
    return {point[0], point[2]};
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

bool InAny(const Outlines& outlines, Vec2 point)
{
    return std::ranges::any_of(
        outlines, [&](const auto& outline) { return geometry::Contains(outline, point); });
}

bool Rasterise(rcContext& context, rcHeightfield& field, const WalkableMesh::Plan& plan)
{
    // Starts inside out, so that the first corner replaces both bounds. Without a corner it stays
    // so, and the check below gives up.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const auto& outline : plan.floors) {
        for (const Vec2 corner : outline) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    // Narrowing the box is all the limits need: a floor from 0 to 10 limited to 3 and 5 gets a
    // grid from 3 to 5, with no cells outside.
    if (plan.limits) {
        low.x = std::max(low.x, plan.limits->x);
        high.x = std::min(high.x, plan.limits->y);
    }
    if (low.x >= high.x || low.y >= high.y)
        return false;

    const Point min = ToFloor(low);
    const Point max{high.x, 1, high.y};
    int width = 0;
    int height = 0;
    rcCalcGridSize(min.data(), max.data(), kCellSize, &width, &height);
    if (!rcCreateHeightfield(&context, field, width, height, min.data(), max.data(), kCellSize,
                             kCellSize))
        return false;

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A cell is in or out by its centre alone. With `low.x` at 2, column 3 is judged at 2
            // + 3.5 * 0.1 = 2.35. Floors may overlap, and a hole wins over every floor.
            const Vec2 centre = low + (Vec2(x, y) + 0.5f) * kCellSize;
            if (InAny(plan.floors, centre) && !InAny(plan.holes, centre))
                rcAddSpan(&context, field, x, y, 0, 1, RC_WALKABLE_AREA, 1);
        }
    }
    return true;
}

bool BuildCells(rcPolyMesh& cells, const WalkableMesh::Plan& plan)
{
    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // Whole cells: 0.32 becomes 3, and 0.04 becomes 0, which skips the erosion. The edges made by
    // the limits are worn back as well, since the grid ends there.
    const int marginCells = static_cast<int>(std::lround(plan.margin / kCellSize));

    // Each step reads what an earlier one made, and the first that fails stops the chain. Erosion
    // comes before the regions, which must cover only the area that is left.
    return Rasterise(context, *field, plan) &&
           rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *field, *open) &&
           (marginCells <= 0 || rcErodeWalkableArea(&context, marginCells, *open)) &&
           rcBuildRegionsMonotone(&context, *open, 0, 0, std::numeric_limits<int>::max()) &&
           rcBuildContours(&context, *open, kOutlineErrorCells, 0, *contours) &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, cells) && cells.npolys > 0;
}

/// A point of the mesh and the cell it lies in.
struct Place {
    dtPolyRef cell = 0;
    Point point{};
};

std::optional<Place> Locate(const dtNavMeshQuery& query, Vec2 point, float radius)
{
    const dtQueryFilter anyCell;
    const Point reach{radius, 1, radius};
    Place place;
    query.findNearestPoly(ToFloor(point).data(), reach.data(), &anyCell, &place.cell,
                          place.point.data());
    // The search covers a square, whose corners reach beyond the radius: for radius 1, a point 0.9
    // away on both axes is about 1.27 off and is refused.
    if (!place.cell || glm::distance(FromFloor(place.point), point) > radius)
        return std::nullopt;
    return place;
}

} // namespace

void WalkableMesh::Free::operator()(dtNavMesh* mesh) const
{
    dtFreeNavMesh(mesh);
}

void WalkableMesh::Free::operator()(dtNavMeshQuery* query) const
{
    dtFreeNavMeshQuery(query);
}

std::unique_ptr<WalkableMesh> WalkableMesh::Build(const Plan& plan)
{
    const Owned<rcPolyMesh> cells(rcAllocPolyMesh(), rcFreePolyMesh);
    if (!BuildCells(*cells, plan))
        return nullptr;
    // Detour's default filter passes only cells with a flag set.
    std::fill_n(cells->flags, cells->npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = cells->verts;
    params.vertCount = cells->nverts;
    params.polys = cells->polys;
    params.polyAreas = cells->areas;
    params.polyFlags = cells->flags;
    params.polyCount = cells->npolys;
    params.nvp = cells->nvp;
    rcVcopy(params.bmin, cells->bmin);
    rcVcopy(params.bmax, cells->bmax);
    params.cs = cells->cs;
    params.ch = cells->ch;
    params.walkableHeight = 1;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size))
        return nullptr;

    auto result = std::make_unique<WalkableMesh>();
    result->mesh.reset(dtAllocNavMesh());
    result->query.reset(dtAllocNavMeshQuery());
    // With this flag the mesh owns `data` once init succeeds, and frees it itself. After a failure
    // it is still ours to free.
    if (dtStatusFailed(result->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    // The query keeps a bare pointer to the mesh. The class declares it after the mesh, so it is
    // freed first.
    if (dtStatusFailed(result->query->init(result->mesh.get(), kMaxSearchNodes)))
        return nullptr;
    return result;
}

std::optional<Vec2> WalkableMesh::Nearest(Vec2 point, float radius) const
{
    const auto place = Locate(*query, point, radius);
    return place ? std::optional(FromFloor(place->point)) : std::nullopt;
}

std::vector<Vec2> WalkableMesh::FindPath(Vec2 from, Vec2 to) const
{
    const auto start = Locate(*query, from, kAnyDistance);
    auto end = Locate(*query, to, kAnyDistance);
    if (!start || !end)
        return {};

    const dtQueryFilter anyCell;
    std::array<dtPolyRef, kMaxPathLength> cells{};
    int cellCount = 0;
    // If the end cannot be reached, Detour leads to the cell it found nearest to it, and the
    // straight path below then ends on that cell's edge.
    query->findPath(start->cell, end->cell, start->point.data(), end->point.data(), &anyCell,
                    cells.data(), &cellCount, kMaxPathLength);
    if (cellCount == 0)
        return {};

    std::array<float, kMaxPathLength * 3> corners{};
    int cornerCount = 0;
    query->findStraightPath(start->point.data(), end->point.data(), cells.data(), cellCount,
                            corners.data(), nullptr, nullptr, &cornerCount, kMaxPathLength);
    std::vector<Vec2> path;
    for (int i = 0; i < cornerCount; ++i)
        path.emplace_back(corners[i * 3], corners[i * 3 + 2]);
    return path;
}

} // namespace dewdrop
