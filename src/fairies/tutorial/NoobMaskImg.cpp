/*
 * Hands each press, release and click to the object of `executeRectTf` when the event's own
 * position lies inside that rectangle; with no rectangle set, nothing is passed on.
 */
#include "fairies/tutorial/NoobMaskImg.h"

#include "platform/ui/RectTransform.h"

namespace dewdrop {

DEW_REGISTER(NoobMaskImg)

void NoobMaskImg::UiPointerDown(const PointerEvent& event)
{
    PassOn(&UiPressHandler::UiPointerDown, event);
}

void NoobMaskImg::UiPointerUp(const PointerEvent& event)
{
    PassOn(&UiPressHandler::UiPointerUp, event);
}

void NoobMaskImg::UiPointerClick(const PointerEvent& event)
{
    PassOn(&UiPressHandler::UiPointerClick, event);
}

void NoobMaskImg::PassOn(EventSystem::PressHook hook, const PointerEvent& event) const
{
    if (executeRectTf && executeRectTf->ContainsScreenPoint(event.position))
        EventSystem::Execute(executeRectTf->object(), hook, event);
}

} // namespace dewdrop
