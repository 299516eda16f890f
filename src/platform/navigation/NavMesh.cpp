/*
 * Answers walking questions in world space, for one floor or for the nearest in a shared list that
 * Activate and Deactivate keep. Setters only store the new shape and mark it stale; Mesh() brings
 * the cells up to date when a question needs them.
 */
#include "platform/navigation/NavMesh.h"

namespace dewdrop {

DEW_REGISTER(NavMesh)

namespace {

struct LiveMeshes {
    std::vector<Ref<NavMesh>> list;
};

} // namespace

Ref<NavMesh> NavMesh::NearestTo(Vec2 point, float radius)
{
    Ref<NavMesh> nearest;
    for (const Ref<NavMesh>& candidate : Service<LiveMeshes>().list) {
        if (const auto found = candidate->Nearest(point, radius)) {
            nearest = candidate;
            // From here on a floor must be at least this near: after one found at distance 2,
            // another at 3 no longer counts.
            radius = Distance(*found, point);
        }
    }
    return nearest;
}

std::optional<Vec2> NavMesh::SamplePosition(Vec2 point, float radius)
{
    const Ref<NavMesh> nearest = NearestTo(point, radius);
    return nearest ? nearest->Nearest(point, radius) : std::nullopt;
}

void NavMesh::SetFloors(std::vector<Outline> newFloors)
{
    floors = std::move(newFloors);
    stale = true;
}

void NavMesh::SetHoles(std::vector<Outline> newHoles)
{
    holes = std::move(newHoles);
    stale = true;
}

void NavMesh::LimitTo(float left, float right)
{
    // Setting the same limits again costs no new build.
    stale = stale || limits != Vec2(left, right);
    limits = Vec2(left, right);
}

std::optional<Vec2> NavMesh::Nearest(Vec2 point, float radius)
{
    if (!Mesh())
        return std::nullopt;
    const auto local = mesh->Nearest(object().WorldToLocal(point), radius);
    return local ? std::optional(object().LocalToWorld(*local)) : std::nullopt;
}

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to)
{
    if (!Mesh())
        return {};
    auto path = mesh->FindPath(object().WorldToLocal(from), object().WorldToLocal(to));
    for (Vec2& corner : path)
        corner = object().LocalToWorld(corner);
    return path;
}

void NavMesh::Activate()
{
    Service<LiveMeshes>().list.emplace_back(this);
}

void NavMesh::Deactivate()
{
    std::erase(Service<LiveMeshes>().list, this);
}

void NavMesh::Loaded()
{
    stale = false;
    // The thread works on its own copy of the plan, so the setters may change the outlines
    // meanwhile.
    building = std::async(std::launch::async, &WalkableMesh::Build, CurrentPlan());
}

WalkableMesh::Plan NavMesh::CurrentPlan() const
{
    return {.floors = floors, .holes = holes, .margin = margin, .limits = limits};
}

const WalkableMesh* NavMesh::Mesh()
{
    const bool built = building.valid() || stale;
    // Waits here if the thread is not done yet. The result is collected even when it is stale, and
    // then replaced below.
    if (building.valid())
        mesh = building.get();
    // What changed since it was read is cut here.
    if (std::exchange(stale, false))
        mesh = WalkableMesh::Build(CurrentPlan());
    // `built` keeps this to one report for each build, not one for each question.
    if (built && !mesh)
        ReportError("{}: the floor has nothing walkable", object().Path());
    return mesh.get();
}

} // namespace dewdrop
