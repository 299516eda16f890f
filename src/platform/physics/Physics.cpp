/*
 * Finds colliders at a point or below it by asking each listed one in turn, then sorts the hits.
 * `AtPoint` gives every hit the distance 0, so there the draw order alone decides.
 */
#include "platform/physics/Physics.h"

#include "platform/render/DrawOrder.h"

namespace dewdrop {
namespace {

std::vector<RayHit> NearestFirst(const std::vector<RayHit>& hits)
{
    if (hits.size() < 2)
        return hits;
    std::vector<std::pair<RayHit, DrawOrder>> ranked;
    ranked.reserve(hits.size());
    // Each draw order is worked out once here, not again in every comparison of the sort.
    for (const RayHit& hit : hits)
        ranked.emplace_back(hit, DrawOrder::Of(hit.collider->object()));
    std::ranges::sort(ranked, [](const auto& a, const auto& b) {
        // The operands are swapped for ties, so that what is drawn later, and so lies in front,
        // comes first.
        return a.first.distance != b.first.distance ? a.first.distance < b.first.distance
                                                    : b.second < a.second;
    });
    std::vector<RayHit> sorted;
    sorted.reserve(hits.size());
    for (const auto& [hit, order] : ranked)
        sorted.push_back(hit);
    return sorted;
}

} // namespace

std::vector<RayHit> Physics::AtPoint(Vec2 point)
{
    std::vector<RayHit> hits;
    for (Collider* collider : Service<Physics>().colliders) {
        if (collider->Contains(point))
            hits.push_back({collider, point, 0});
    }
    return NearestFirst(hits);
}

std::vector<RayHit> Physics::RayDown(Vec2 origin)
{
    std::vector<RayHit> hits;
    for (Collider* collider : Service<Physics>().colliders) {
        if (const auto height = collider->HeightBelow(origin))
            hits.push_back({collider, {origin.x, *height}, origin.y - *height});
    }
    return NearestFirst(hits);
}

} // namespace dewdrop
