#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Anchor.h"

#include <optional>

namespace dewdrop {

class Graphic;

/// An object's UI rectangle, in pixels, with the object's position as its pivot. The position that
/// a template gives counts from the anchor; without an anchor it is an ordinary local position.
/// The object may be moved and re-parented like any other.
class RectTransform final : public Component {
public:
    DEW_COMPONENT(Component, anchor, pivot, size, anchorPoint)

    /// The object's rectangle, added when it has none.
    static Ref<RectTransform> Of(ObjectOf target);
    /// That of the direct parent, if it has one.
    Ref<RectTransform> ParentRect() const { return parentRect; }

    /// Around the pivot, in the object's own space.
    Rect LocalRect() const;
    Rect WorldRect() const;
    /// The upright rectangle around this one in another object's space.
    Rect RectIn(const Object& space) const;
    Vec2 Size() const { return LocalRect().Size(); }
    /// In fractions of the rectangle.
    Vec2 Pivot() const;

    void SetSize(Vec2 newSize);
    /// The size beyond what stretching gives; the size itself where it does not stretch.
    Vec2 SizeDelta() const { return Size() - Stretched(); }
    void SetSizeDelta(Vec2 delta);
    /// From now on it is as large as its picture or text, and has their pivot unless it has its
    /// own.
    void UseNativeSize();
    void SetPivot(Vec2 fraction);
    /// Keeps the anchored position.
    void SetAnchor(Anchor newAnchor);
    bool FillsParent() const { return anchor && anchor->Stretch() == Vec2(1); }

    Vec2 AnchoredPosition() const { return Vec2(object().LocalPosition()) - anchorPoint; }
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    void Loaded() override;
    void Reparented() override;
    void LateTick() override { FollowAnchor(); }

private:
    friend class Graphic;

    void FindParentRect();
    bool HasNativeSize() const;
    Vec2 Stretched() const;
    Vec2 PresentAnchorPoint() const;
    void FollowAnchor();
    /// After a change of shape, moves whatever hangs on this rectangle.
    void Reshaped();

    std::optional<Anchor> anchor;
    std::optional<Vec2> pivot;
    std::optional<Vec2> size; ///< Added to the stretched size.
    /// The anchor's place in the parent, as the local position includes it. A field only so that
    /// a copy has it too.
    Vec2 anchorPoint{0};
    Ref<RectTransform> parentRect;
    Ref<Graphic> content;
};

} // namespace dewdrop
