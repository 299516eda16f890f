/*
 * Keeps a list of corners ahead and walks the object along it at `speed`, one stride for each call
 * of Simulate. SetDestination fills the list from the nearest floor, and an empty list means there
 * is no walk.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/NavMesh.h"

namespace dewdrop {

DEW_REGISTER(NavAgent)

namespace {
constexpr float kOnMeshDistance = 0.15f;
constexpr float kSearchRadius = 1000;
} // namespace

bool NavAgent::IsOnNavMesh() const
{
    return IsLive() && (HasPath() || NavMesh::NearestTo(object().Position(), kOnMeshDistance));
}

bool NavAgent::Warp(Vec2 point)
{
    ResetPath();
    const auto walkable = NavMesh::SamplePosition(point, kSearchRadius);
    if (walkable)
        object().SetPosition(*walkable);
    return walkable.has_value();
}

bool NavAgent::SetDestination(Vec2 point)
{
    const Vec2 here = object().Position();
    const Ref<NavMesh> floor = IsLive() ? NavMesh::NearestTo(here, kSearchRadius) : nullptr;
    corners = floor ? floor->FindPath(here, point) : std::vector<Vec2>();
    return HasPath();
}

void NavAgent::ResetPath()
{
    corners.clear();
    velocity = Vec2(0);
}

Vec2 NavAgent::Destination() const
{
    return HasPath() ? corners.back() : Vec2(object().Position());
}

float NavAgent::RemainingDistance() const
{
    float distance = 0;
    Vec2 from = object().Position();
    for (const Vec2 corner : corners)
        distance += Distance(std::exchange(from, corner), corner);
    return distance;
}

void NavAgent::Simulate()
{
    velocity = Vec2(0);
    if (!HasPath() || DeltaTime() <= 0)
        return;
    const Vec2 start = object().Position();
    Vec2 position = start;
    float stride = speed * DeltaTime();
    // One stride may pass several corners. With a stride of 1 and corners 0.4 and then 0.3 further
    // on, both are dropped and 0.3 is left to walk towards the next.
    while (HasPath() && Distance(position, corners.front()) <= stride) {
        stride -= Distance(position, corners.front());
        position = corners.front();
        corners.erase(corners.begin());
    }
    if (HasPath())
        position = MoveTowards(position, corners.front(), stride);
    // Taken from the real displacement, so it can be lower than `speed` on a step that turns a
    // corner or arrives.
    velocity = (position - start) / DeltaTime();
    object().SetPosition(position);
}

} // namespace dewdrop
