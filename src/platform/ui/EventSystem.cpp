/*
 * Follows each finger from press to release and calls the handlers of the UI objects it touches.
 * Graphics and touch areas enter themselves in lists here, and RaycastAll tests those lists to
 * find what lies under a point, front-most first. Begin picks the objects that get the press and
 * the drag, Move decides when travel becomes a drag, and Release ends both and may add a click.
 * Hooks go to handlers on one object only, so the search up the tree is done beforehand.
 */
#include "platform/ui/EventSystem.h"

#include "platform/input/Input.h"
#include "platform/render/DrawOrder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace dewdrop {
namespace {

/// In canvas pixels. Generous, since a small child's tap wobbles.
constexpr float kDragThreshold = 24;

template <class Handler>
bool IsLive(const Ref<Handler>& handler)
{
    // The handler interfaces don't derive from Component, so the handler is cast across to the
    // component that also implements it.
    const auto component = handler.template As<Component>();
    return component && component->IsLive();
}

template <class Handler>
void RunHook(Ref<Object> target, void (Handler::*hook)(const PointerEvent&),
             const PointerEvent& event)
{
    if (!target)
        return;
    for (const auto& handler : target->GetAll<Handler>()) {
        // Checked right before each call, because the hook of an earlier handler may have switched
        // this one off.
        if (IsLive(handler))
            Guarded(target.get(), [&] { (handler.get()->*hook)(event); });
    }
}

/// The first object from `object` upwards with a live handler that `accepts`.
template <class Handler, class Test>
Ref<Object> NearestWith(Ref<Object> object, Test accepts)
{
    // The test is part of the search: a handler that refuses does not end it, and the walk goes on
    // to the parents.
    for (; object; object = object->Parent()) {
        for (const auto& handler : object->GetAll<Handler>()) {
            if (IsLive(handler) && accepts(*handler))
                return object;
        }
    }
    return {};
}

Ref<Object> PressTarget(Ref<Object> hit)
{
    return NearestWith<UiPressHandler>(hit, [](const UiPressHandler&) { return true; });
}

Ref<Object> FrontElementAt(Vec2 screenPoint)
{
    const auto hits = EventSystem::RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

/// False where a clip or a group above `object` keeps touches off it.
bool IsExposed(Ref<Object> object, Vec2 world)
{
    DrawInheritance inheritance;
    for (; object; object = object->Parent()) {
        for (const auto& scope : object->GetAll<DrawScope>()) {
            if (!scope->IsLive())
                continue;
            // One group that lets touches through is enough to exclude everything below it,
            // whatever the groups further in say.
            if (const auto group = scope.As<CanvasGroup>(); group && !group->blocksRaycasts)
                return false;
            scope->Adjust(inheritance);
        }
    }
    // The scopes on the way up have gathered their clips in the same structure that drawing uses.
    // With no clip at all, every point counts as exposed.
    return !inheritance.clip || inheritance.clip->Contains(world);
}

bool Catches(Object& object, const Rect& area, Vec2 world)
{
    // A zero determinant means the object is scaled to nothing, and its transform has no inverse
    // to bring the point into local space.
    return object.ToWorld().Determinant() != 0 && area.Contains(object.WorldToLocal(world)) &&
           IsExposed(object, world);
}

} // namespace

EventSystem::Held::Held(Ref<Object> object)
    : object(object), deactivations(object ? object->DeactivationCount() : 0)
{
}

Ref<Object> EventSystem::Held::Get() const
{
    // The count taken at the press must still match. An object hidden and shown again in the
    // meantime has a higher count, so it gets no more of this finger's events.
    return object && object->DeactivationCount() == deactivations ? object : nullptr;
}

std::vector<Ref<Object>> EventSystem::RaycastAll(Vec2 screenPoint)
{
    // Canvases are fitted first, so that the areas tested are those for the present camera and
    // screen.
    Canvas::FollowCameraAll();
    const Vec2 world = Canvas::ScreenToWorld(screenPoint);

    using Hit = std::pair<DrawOrder, Object*>;
    std::vector<Hit> hits;
    const auto test = [&](Object& object, const Rect& area) {
        // An object can have both a graphic and a touch area, but must be listed once.
        if (Catches(object, area, world) &&
            std::ranges::find(hits, &object, &Hit::second) == hits.end())
            hits.emplace_back(DrawOrder::Of(object), &object);
    };
    for (const Ref<Graphic>& graphic : Current().graphics) {
        if (graphic->raycastTarget)
            test(graphic->object(), graphic->GetRect().LocalRect());
    }
    for (const Ref<TouchArea>& area : Current().areas)
        test(area->object(), area->Area());

    // The comparison is turned round: what is drawn last lies in front and comes first.
    std::ranges::sort(hits, [](const Hit& a, const Hit& b) { return b.first < a.first; });
    std::vector<Ref<Object>> objects;
    objects.reserve(hits.size());
    for (const Hit& hit : hits)
        objects.emplace_back(hit.second);
    return objects;
}

void EventSystem::Execute(Ref<Object> target, PressHook hook, const PointerEvent& event)
{
    RunHook(target, hook, event);
}

void EventSystem::Execute(Ref<Object> target, DragHook hook, const PointerEvent& event)
{
    RunHook(target, hook, event);
}

void EventSystem::Dispatch()
{
    for (const Touch& touch : Input::Current().Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
            continue;
        }
        const auto press = std::ranges::find(presses, touch.fingerId,
                                             [](const Press& p) { return p.event.fingerId; });
        // A finger that came down on nothing, or while events were off, has no press, and its
        // later moves are ignored.
        if (press == presses.end())
            continue;
        press->event.position = touch.position;
        press->event.delta = touch.deltaPosition;
        if (enabled && touch.deltaPosition != Vec2(0))
            Move(*press);
        // Switching off ends the press at the finger's next report. Only a touch that ended
        // normally may click; one that is over in another way gets just the closing hooks.
        if (!enabled || touch.IsOver()) {
            Release(*press, enabled && touch.phase == TouchPhase::Ended);
            presses.erase(press);
        }
    }
}

void EventSystem::Begin(const Touch& touch)
{
    const Ref<Object> hit = enabled ? FrontElementAt(touch.position) : nullptr;
    if (!hit)
        return;
    // The two targets are found separately. On a button in a scroll view, the button can take the
    // press while the scroll view waits for the drag.
    const Press press{.event = {.fingerId = touch.fingerId,
                                .position = touch.position,
                                .pressPosition = touch.position,
                                .hit = hit},
                      .pressed = PressTarget(hit),
                      .dragged = NearestWith<UiDragHandler>(
                          hit, [](const UiDragHandler& handler) { return handler.WantsDrag(); })};
    presses.push_back(press);
    Execute(press.pressed.Get(), &UiPressHandler::UiPointerDown, press.event);
    Execute(press.dragged.Get(), &UiDragHandler::UiExpectDrag, press.event);
}

void EventSystem::Move(Press& press)
{
    const Ref<Object> dragged = press.dragged.Get();
    const auto handler = dragged ? dragged->Get<UiDragHandler>() : nullptr;
    if (!handler)
        return;
    if (!press.dragging) {
        const float travel = Distance(press.event.position, press.event.pressPosition);
        // The threshold is turned into screen pixels: at a scale factor of 0.5, 24 canvas pixels
        // are 12 on the screen.
        if (!handler->DragsAtOnce() && travel < kDragThreshold * Canvas::ScaleFactor())
            return;
        press.dragging = true;
        // A drag on another object takes the press away. The exchange empties it, so Release sends
        // neither a second UiPointerUp nor a click. Where one object has both, it keeps the press
        // and can still be clicked after a drag.
        if (press.pressed.Get() != dragged)
            Execute(std::exchange(press.pressed, {}).Get(), &UiPressHandler::UiPointerUp,
                    press.event);
        Execute(dragged, &UiDragHandler::UiBeginDrag, press.event);
    }
    Execute(dragged, &UiDragHandler::UiDrag, press.event);
}

void EventSystem::Release(const Press& press, bool mayClick)
{
    const Ref<Object> pressed = press.pressed.Get();
    // Settled before UiPointerUp runs, since that hook may move or hide things. Press targets are
    // compared, not hits, so a finger may slide from a button's label to its picture and still
    // click.
    const bool clicked =
        mayClick && pressed && PressTarget(FrontElementAt(press.event.position)) == pressed;
    Execute(pressed, &UiPressHandler::UiPointerUp, press.event);
    if (clicked)
        Execute(pressed, &UiPressHandler::UiPointerClick, press.event);
    if (press.dragging)
        Execute(press.dragged.Get(), &UiDragHandler::UiEndDrag, press.event);
}

} // namespace dewdrop
