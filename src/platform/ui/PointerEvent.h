#pragma once

#include "platform/scene/Object.h"

namespace dewdrop {

/// One finger on the UI. Points are screen pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};   ///< Since the last frame.
    Ref<Object> hit; ///< The front-most element where the finger came down.
};

/// A component that also derives from this hears of presses on its object's elements and on those
/// below it that have no nearer handler.
class UiPressHandler {
public:
    virtual ~UiPressHandler() = default;

    virtual void UiPointerDown(const PointerEvent&) {}
    /// When the finger lifts, or when another object takes the press over as a drag.
    virtual void UiPointerUp(const PointerEvent&) {}
    /// After `UiPointerUp`, when the finger lifts on what it pressed.
    virtual void UiPointerClick(const PointerEvent&) {}
};

/// The same for drags, which go to the nearest handler that wants them, whoever has the press.
class UiDragHandler {
public:
    virtual ~UiDragHandler() = default;

    /// With false the drag is handed up, to a scroll view for instance.
    virtual bool WantsDrag() const { return true; }
    /// With true the slightest move starts the drag, as painting needs.
    virtual bool DragsAtOnce() const { return false; }

    /// At the press that may become a drag.
    virtual void UiExpectDrag(const PointerEvent&) {}
    virtual void UiBeginDrag(const PointerEvent&) {}
    /// In each frame in which the finger moved.
    virtual void UiDrag(const PointerEvent&) {}
    virtual void UiEndDrag(const PointerEvent&) {}
};

} // namespace dewdrop
