#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace dewdrop {

/// A shape on an object, for touches and drops to find. It follows the object at once. `Physics`
/// sees it only while it is enabled and active; its own operations work at any time, in world
/// space.
class Collider : public Component {
public:
    DEW_COMPONENT(Component, offset)

    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    /// The shapes themselves touch, not merely their bounds.
    bool Overlaps(const Collider& other) const;
    /// The y at which a ray straight down from `origin` meets the shape: its own y from inside.
    std::optional<float> HeightBelow(Vec2 origin) const;
    std::vector<Vec2> Outline() const;

    /// Around the shape, in the object's own space and before `offset`.
    virtual Rect LocalBounds() const = 0;

    void Activate() override;
    void Deactivate() override;

    Vec2 offset{0};

protected:
    virtual std::vector<Vec2> LocalOutline() const = 0;
    /// False for a line, which has no inside.
    virtual bool IsClosed() const { return true; }
};

class BoxCollider final : public Collider {
public:
    DEW_COMPONENT(Collider, size)

    Vec2 Size() const { return LocalBounds().Size(); }
    /// From now on the box is centred on `offset`.
    void SetSize(Vec2 newSize) { size = newSize; }

    Rect LocalBounds() const override;

private:
    std::vector<Vec2> LocalOutline() const override;

    /// Without one, the box is the object's UI rectangle or picture, or else a unit square.
    std::optional<Vec2> size;
};

class CircleCollider final : public Collider {
public:
    DEW_COMPONENT(Collider, radius)

    Rect LocalBounds() const override { return {Vec2(-radius), Vec2(radius)}; }

    float radius = 0.5f;

private:
    std::vector<Vec2> LocalOutline() const override;
};

/// May be concave.
class PolygonCollider : public Collider {
public:
    DEW_COMPONENT(Collider, points)

    Rect LocalBounds() const override;

    std::vector<Vec2> points;

private:
    std::vector<Vec2> LocalOutline() const override { return points; }
};

/// An open line through its points.
class EdgeCollider final : public PolygonCollider {
public:
    DEW_COMPONENT(PolygonCollider)

private:
    bool IsClosed() const override { return false; }
};

} // namespace dewdrop
