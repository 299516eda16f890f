/*
 * Enters graphics and touch areas in the event system's lists while they are active, and works out
 * the rectangles that are tested for touches.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/EventSystem.h"

namespace dewdrop {

DEW_REGISTER(Graphic)
DEW_REGISTER(TouchArea)

RectTransform& Graphic::GetRect() const
{
    if (!rect) {
        rect = RectTransform::Of(this);
        rect->content = Get<Graphic>();
    }
    return *rect;
}

void Graphic::Activate()
{
    GetRect();
    EventSystem::Current().graphics.emplace_back(this);
}

void Graphic::Deactivate()
{
    std::erase(EventSystem::Current().graphics, this);
}

Rect TouchArea::Area() const
{
    const Rect own = rect ? rect->LocalRect() : Rect{};
    // With a minSize of 44 by 44, a rectangle of 20 by 60 catches touches on 44 by 60.
    return Rect::Around(own.Center(), glm::max(own.Size(), minSize));
}

void TouchArea::Activate()
{
    EventSystem::Current().areas.emplace_back(this);
}

void TouchArea::Deactivate()
{
    std::erase(EventSystem::Current().areas, this);
}

} // namespace dewdrop
