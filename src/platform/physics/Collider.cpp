/*
 * Tests shapes against points, downward rays and one another in world space. Each kind of collider
 * supplies its bounds and outline in local space; the base class adds `offset`, takes them to the
 * world and compares bounds before it looks at sides. Outlines are built anew for each query, so
 * they follow the object at once. `Activate` and `Deactivate` put a plain pointer into the
 * `Physics` list and take it out, so they must come in pairs.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Geometry.h"
#include "platform/physics/Physics.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

namespace dewdrop {

DEW_REGISTER(Collider)
DEW_REGISTER(BoxCollider)
DEW_REGISTER(CircleCollider)
DEW_REGISTER(PolygonCollider)
DEW_REGISTER(EdgeCollider)

namespace {

/// A multiple of four, so that the corners reach the circle's bounds.
constexpr int kCircleCorners = 32;

std::vector<Segment> SidesOf(const std::vector<Vec2>& outline, bool closed)
{
    std::vector<Segment> sides;
    for (size_t i = 1; i < outline.size(); ++i)
        sides.push_back({outline[i - 1], outline[i]});
    // Two points already make their one side; closing them would only repeat it backwards.
    if (closed && outline.size() > 2)
        sides.push_back({outline.back(), outline.front()});
    return sides;
}

} // namespace

Rect Collider::Bounds() const
{
    const Rect local = LocalBounds();
    // `offset` is added before the transform, so it turns and scales with the object.
    return object().ToWorld().Apply(Rect{local.min + offset, local.max + offset});
}

std::vector<Vec2> Collider::Outline() const
{
    std::vector<Vec2> outline = LocalOutline();
    for (Vec2& corner : outline)
        corner = object().LocalToWorld(corner + offset);
    return outline;
}

bool Collider::Contains(Vec2 point) const
{
    // A shape that is scaled down to nothing has no inside either.
    const Rect bounds = Bounds();
    return IsClosed() && bounds.min != bounds.max && bounds.Contains(point) &&
           geometry::Contains(Outline(), point);
}

bool Collider::Overlaps(const Collider& other) const
{
    if (!Bounds().Overlaps(other.Bounds()))
        return false;
    const auto outline = Outline();
    const auto otherOutline = other.Outline();
    if (outline.empty() || otherOutline.empty())
        return false;
    // A shape wholly inside the other crosses none of its sides, but then any one of its corners
    // lies inside.
    if (Contains(otherOutline.front()) || other.Contains(outline.front()))
        return true;

    const auto otherSides = SidesOf(otherOutline, other.IsClosed());
    return std::ranges::any_of(SidesOf(outline, IsClosed()), [&](Segment side) {
        return std::ranges::any_of(
            otherSides, [&](Segment otherSide) { return geometry::Intersects(side, otherSide); });
    });
}

std::optional<float> Collider::HeightBelow(Vec2 origin) const
{
    const Rect bounds = Bounds();
    if (origin.x < bounds.min.x || origin.x > bounds.max.x || origin.y < bounds.min.y)
        return std::nullopt;
    if (Contains(origin))
        return origin.y;

    std::optional<float> highest;
    // An empty optional compares less than any height, so sides that the ray misses never replace
    // a hit.
    for (const Segment side : SidesOf(Outline(), IsClosed()))
        highest = std::max(highest, geometry::HeightBelow(side, origin));
    return highest;
}

void Collider::Activate()
{
    Service<Physics>().colliders.push_back(this);
}

void Collider::Deactivate()
{
    std::erase(Service<Physics>().colliders, this);
}

Rect BoxCollider::LocalBounds() const
{
    if (size)
        return Rect::Around(Vec2(0), glm::abs(*size));
    if (const auto rect = Get<RectTransform>())
        return rect->LocalRect();
    const auto renderer = Get<Renderer>();
    // A renderer may give no bounds, as a `ParticleSystem` does while particles live; the unit
    // square serves then too.
    const auto picture = renderer ? renderer->LocalBounds() : std::nullopt;
    return picture.value_or(Rect::Around(Vec2(0), Vec2(1)));
}

std::vector<Vec2> BoxCollider::LocalOutline() const
{
    const auto [min, max] = LocalBounds();
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

std::vector<Vec2> CircleCollider::LocalOutline() const
{
    std::vector<Vec2> outline;
    outline.reserve(kCircleCorners);
    // Corners stand 11.25 degrees apart, so numbers 0, 8, 16 and 24 lie exactly on the axes.
    for (int i = 0; i < kCircleCorners; ++i)
        outline.push_back(Rotate({radius, 0}, 360.0f * static_cast<float>(i) / kCircleCorners));
    return outline;
}

Rect PolygonCollider::LocalBounds() const
{
    // Starts from the first point, since growing an empty rectangle would draw the origin into the
    // bounds.
    Rect bounds = points.empty() ? Rect{} : Rect{points.front(), points.front()};
    for (const Vec2 point : points)
        bounds = bounds.Including(point);
    return bounds;
}

} // namespace dewdrop
