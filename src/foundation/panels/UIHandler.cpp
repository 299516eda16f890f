/*
 * Passes each pointer event to this element's listeners and, if asked, to the element behind it.
 */
#include "foundation/panels/UIHandler.h"

#include "platform/ui/EventSystem.h"

namespace dewdrop {

DEW_REGISTER(UIHandler)

template <class Hook>
void UIHandler::Handle(const Event<const PointerEvent&>& listeners, Hook hook,
                       const PointerEvent& event)
{
    if (canUse)
        listeners(event);
    if (!isPassEventNext)
        return;
    // With hits A, this element, B, the event goes to B alone. Nothing is passed on when this
    // element is last or not under the pointer, as when a drag has left it.
    const auto hits = EventSystem::RaycastAll(event.position);
    const auto own = std::find(hits.begin(), hits.end(), &object());
    if (own != hits.end() && own + 1 != hits.end())
        EventSystem::Execute(own[1], hook, event);
}

void UIHandler::UiPointerDown(const PointerEvent& event)
{
    Handle(onMouseDown, &UiPressHandler::UiPointerDown, event);
}

void UIHandler::UiPointerUp(const PointerEvent& event)
{
    Handle(onMouseUp, &UiPressHandler::UiPointerUp, event);
}

void UIHandler::UiPointerClick(const PointerEvent& event)
{
    Handle(onMouseClick, &UiPressHandler::UiPointerClick, event);
}

void UIHandler::UiDrag(const PointerEvent& event)
{
    Handle(onDrag, &UiDragHandler::UiDrag, event);
}

} // namespace dewdrop
