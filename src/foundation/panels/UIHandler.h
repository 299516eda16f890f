#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace dewdrop {

/// Tells of presses, releases, clicks and drags on a UI element.
class UIHandler : public Component, public UiPressHandler, public UiDragHandler {
public:
    DEW_COMPONENT(Component, canUse, isPassEventNext)

    void UiPointerDown(const PointerEvent& event) override;
    void UiPointerUp(const PointerEvent& event) override;
    void UiPointerClick(const PointerEvent& event) override;
    void UiDrag(const PointerEvent& event) override;
    /// A drag that nobody listens for is left to the list that the element may be in.
    bool WantsDrag() const override { return !onDrag.Empty() || isPassEventNext; }

    bool canUse = true;
    /// Hands every event on to the element behind this one, even while `canUse` is off.
    bool isPassEventNext = false;

    Event<const PointerEvent&> onMouseDown, onMouseUp, onMouseClick, onDrag;

private:
    template <class Hook>
    void Handle(const Event<const PointerEvent&>& listeners, Hook hook, const PointerEvent& event);
};

} // namespace dewdrop
