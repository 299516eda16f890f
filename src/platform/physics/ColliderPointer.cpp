/*
 * Turns the first touch into down, drag, tap and up calls on handlers. `Dispatch` remembers the
 * object pressed at the start, and the later calls go to that one, wherever the finger has moved.
 */
#include "platform/physics/ColliderPointer.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace dewdrop {
namespace {

Ref<Object> FrontObjectAt(Vec2 screenPoint)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return {};
    const auto hits = Physics::AtPoint(camera->ScreenToWorld(screenPoint));
    return hits.empty() ? nullptr : ObjectOf(hits.front().collider);
}

void Call(Ref<Object> target, void (ColliderPointerHandler::*hook)())
{
    if (!target)
        return;
    for (const auto& handler : target->GetAll<ColliderPointerHandler>()) {
        // Asked right before each call, because an earlier handler's hook may have switched this
        // one off.
        if (const auto component = handler.As<Component>(); component && component->IsLive())
            Guarded(component.get(), [&] { (handler.get()->*hook)(); });
    }
}

} // namespace

void ColliderPointer::Dispatch()
{
    const auto& touches = Input::Current().Touches();
    if (touches.empty())
        return;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) {
        pressed = FrontObjectAt(touch.position);
        Call(pressed, &ColliderPointerHandler::ColliderDown);
    } else if (!touch.IsOver()) {
        Call(pressed, &ColliderPointerHandler::ColliderDrag);
    } else if (const Ref<Object> released = std::exchange(pressed, {})) {
        // A touch that is over in a phase other than `Ended` gives no tap, but still `ColliderUp`.
        // `pressed` is already cleared when these hooks run.
        if (touch.phase == TouchPhase::Ended && FrontObjectAt(touch.position) == released)
            Call(released, &ColliderPointerHandler::ColliderTap);
        Call(released, &ColliderPointerHandler::ColliderUp);
    }
}

} // namespace dewdrop
