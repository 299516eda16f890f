#pragma once

#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

namespace dewdrop {

/// The base of UI pictures and texts: it fills its object's rectangle, which it adds if need be,
/// and catches the touches that land there, even when it is transparent.
class Graphic : public Renderer {
public:
    DEW_COMPONENT(Renderer, raycastTarget)

    RectTransform& GetRect() const;
    /// The rectangle that it takes when it is given no size.
    virtual Rect NativeRect() const = 0;

    std::optional<Rect> LocalBounds() const override { return GetRect().LocalRect(); }
    void Loaded() override { GetRect(); }
    void Activate() override;
    void Deactivate() override;

    bool raycastTarget = true;

private:
    mutable Ref<RectTransform> rect;
};

/// Catches touches on its object's rectangle without drawing anything.
class TouchArea final : public Component {
public:
    DEW_COMPONENT(Component, minSize)

    /// In the object's own space.
    Rect Area() const;

    void Prepare() override { rect = RectTransform::Of(this); }
    void Activate() override;
    void Deactivate() override;

    Vec2 minSize{0}; ///< A smaller rectangle is widened to this about its centre.

private:
    Ref<RectTransform> rect;
};

} // namespace dewdrop
