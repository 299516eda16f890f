/*
 * Works out an object's rectangle from its size, pivot, anchor and parent, and keeps its position
 * tied to the anchor. An unset size falls back to the content's native one, unless the anchor
 * stretches. Every setter that changes the shape ends in Reshaped, which moves the object with its
 * anchor and passes the change down to anchored children. The anchor point last used is stored,
 * and comparing it with the present one shows whether the object must move.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace dewdrop {

DEW_REGISTER(RectTransform)

Ref<RectTransform> RectTransform::Of(ObjectOf target)
{
    if (!target)
        return {};
    const auto existing = target->Get<RectTransform>();
    return existing ? existing : target->Add<RectTransform>();
}

Rect RectTransform::LocalRect() const
{
    if (!HasNativeSize()) {
        // The stored size is added to the stretched part and may be negative, for margins. The
        // clamp keeps a small parent from turning the rectangle inside out.
        const Vec2 extent = glm::max(Stretched() + size.value_or(Vec2(0)), 0.0f);
        const Vec2 min = -extent * pivot.value_or(Vec2(0.5f));
        return {min, min + extent};
    }
    const Rect native = content->NativeRect();
    // A pivot that was set replaces the content's own origin: 100 by 50 with pivot (0, 0) runs
    // from (0, 0) to (100, 50).
    return pivot ? Rect{-native.Size() * *pivot, native.Size() * (1.0f - *pivot)} : native;
}

Rect RectTransform::WorldRect() const
{
    return object().ToWorld().Apply(LocalRect());
}

Rect RectTransform::RectIn(const Object& space) const
{
    // Going up the tree is exact, and still works while an ancestor is scaled to nothing.
    Affine placement;
    Ref<const Object> link = &object();
    for (; link && link != &space; link = link->Parent()) {
        placement = Affine::From(link->LocalPosition(), link->LocalRotation(), link->LocalScale()) *
                    placement;
    }
    // If the walk met the given space, the placement is already relative to it. Otherwise it ran
    // past the root and is in world terms, so the inverse has to bring it back.
    return (link ? placement : space.ToWorld().Inverse() * placement).Apply(LocalRect());
}

Vec2 RectTransform::Pivot() const
{
    if (pivot || !HasNativeSize())
        return pivot.value_or(Vec2(0.5f));
    const Rect native = content->NativeRect();
    // A native rectangle from (-30, -10) to (70, 40) has its pivot at (0.3, 0.2). The lower bound
    // of 1 avoids dividing by an empty size.
    return -native.min / glm::max(native.Size(), 1.0f);
}

void RectTransform::SetSize(Vec2 newSize)
{
    // Only the difference from the stretched part is stored: asking for 480 under a full stretch
    // of 500 stores -20, and the margin holds when the parent grows.
    SetSizeDelta(newSize - Stretched());
}

void RectTransform::SetSizeDelta(Vec2 delta)
{
    if (size == delta)
        return;
    size = delta;
    Reshaped();
}

void RectTransform::UseNativeSize()
{
    size.reset();
    // A stretched anchor rules out the native size, so it shrinks to its middle point.
    if (anchor)
        anchor->min = anchor->max = (anchor->min + anchor->max) / 2.0f;
    Reshaped();
}

void RectTransform::SetPivot(Vec2 fraction)
{
    pivot = fraction;
    Reshaped();
}

void RectTransform::SetAnchor(Anchor newAnchor)
{
    anchor = newAnchor;
    Reshaped();
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    anchorPoint = PresentAnchorPoint();
    object().SetLocalPosition(anchorPoint + position);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const
{
    return object().WorldToLocal(Canvas::ScreenToWorld(screenPoint));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const
{
    return LocalRect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::Loaded()
{
    if (!content)
        content = Get<Graphic>();
    // Must come before Reshaped, which needs the parent's rectangle for stretching and for the
    // anchor point.
    FindParentRect();
    Reshaped();
}

void RectTransform::Reparented()
{
    FindParentRect();
    // Taking the new parent's point as the one last used keeps FollowAnchor from moving the
    // object, so its local position survives the change of parent.
    anchorPoint = PresentAnchorPoint();
    Reshaped();
}

void RectTransform::FindParentRect()
{
    const Ref<Object> parent = object().Parent();
    parentRect = parent ? parent->Get<RectTransform>() : nullptr;
}

bool RectTransform::HasNativeSize() const
{
    return content && !size && (!anchor || anchor->Stretch() == Vec2(0));
}

Vec2 RectTransform::Stretched() const
{
    if (!anchor || !parentRect || anchor->Stretch() == Vec2(0))
        return Vec2(0);
    return anchor->Stretch() * parentRect->Size();
}

Vec2 RectTransform::PresentAnchorPoint() const
{
    if (!anchor || !parentRect)
        return Vec2(0);
    const Rect frame = parentRect->LocalRect();
    // Across a stretched anchor the pivot picks the point: from 0.2 to 0.8 with a pivot of 0.5 it
    // is 0.5.
    const Vec2 fraction = anchor->min + anchor->Stretch() * pivot.value_or(Vec2(0.5f));
    return frame.min + frame.Size() * fraction;
}

void RectTransform::FollowAnchor()
{
    if (PresentAnchorPoint() != anchorPoint)
        SetAnchoredPosition(AnchoredPosition());
}

void RectTransform::Reshaped()
{
    FollowAnchor();
    for (const auto& child : object().OwnedChildren()) {
        if (const auto rect = child->Get<RectTransform>()) {
            // A child that looked for its parent's rectangle before this one was added found none,
            // so the link is set here.
            rect->parentRect = this;
            // Without an anchor a child's rectangle doesn't depend on this one, so the change
            // stops there.
            if (rect->anchor)
                rect->Reshaped();
        }
    }
}

} // namespace dewdrop
