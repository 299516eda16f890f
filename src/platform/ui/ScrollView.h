#pragma once

#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace dewdrop {

/// Lets a finger slide `content` behind a viewport, which clips it. It glides on after a flick and
/// springs back from beyond its ends. Disabling it cancels the drag.
class ScrollView : public Component, public UiDragHandler {
public:
    DEW_COMPONENT(Component, content, viewport, horizontal, vertical, elastic, inertia, clip)

    Ref<RectTransform> Viewport() const;
    /// From 0 with the content's left or bottom end in view to 1 with the other.
    Vec2 NormalizedPosition() const;
    /// Moves at once, on the axes that scroll, and stops any glide.
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return finger.has_value(); }

    void Prepare() override;
    void Deactivate() override;
    void LateTick() override;
    void UiExpectDrag(const PointerEvent& event) override;
    void UiBeginDrag(const PointerEvent& event) override;
    void UiDrag(const PointerEvent& event) override;
    void UiEndDrag(const PointerEvent& event) override;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; ///< Without one, the content's parent.
    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;
    bool inertia = true;
    bool clip = true;
    /// In each frame in which the content has moved, with the normalised position.
    Event<Vec2> onValueChanged;

private:
    Vec2 Axes() const { return {horizontal, vertical}; }
    Vec2 ContentPosition() const { return content->object().LocalPosition(); }
    Vec2 ToContentSpace(Vec2 screenPoint) const;
    /// The content's local positions between which it leaves no gap in the viewport.
    Rect Travel() const;
    /// How far `position` lies beyond the travel, on the axes that scroll.
    Vec2 Overshoot(Vec2 position) const;
    void Coast(float seconds);

    std::optional<int> finger;
    Vec2 grip{0}; ///< From the finger to where the content would be without resistance.
    Vec2 velocity{0};
    std::optional<Vec2> lastPosition;
};

} // namespace dewdrop
