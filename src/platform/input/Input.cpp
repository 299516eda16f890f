/*
 * Keeps the state of the touches, the pointer and the wheel for one frame at a time. `Feed` clears
 * out the last frame, applies the new events through `Apply`, and then calls the finger handlers.
 * An event that would hide a press or an end from the current frame stays in `waiting` for the
 * next `Feed`.
 */
#include "platform/input/Input.h"

#include <set>

namespace dewdrop {

using Kind = HostEvent::Kind;

std::optional<Touch> Input::FindTouch(int fingerId) const
{
    const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return touch == touches.end() ? std::nullopt : std::optional(*touch);
}

void Input::Feed(const std::vector<HostEvent>& events)
{
    // Touches that ended were kept through the last frame so that it could see them, and go only
    // now.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vec2(0);
    }
    wheel = 0;

    for (const HostEvent& event : events) {
        switch (event.kind) {
        case Kind::Wheel:
            wheel += event.wheel;
            pointer = event.point;
            break;
        case Kind::Pause: QueueCancelOfAll(); break;
        case Kind::Resume:
        case Kind::Quit: break;
        default: waiting.push_back(event);
        }
    }

    // Once one event of a finger has to wait, so do all that follow it.
    std::set<int> heldBack;
    // `waiting` is emptied before the loop, which refills it in the original order with what must
    // wait again.
    for (const HostEvent& event : std::exchange(waiting, {})) {
        if (heldBack.contains(event.finger) || !Apply(event)) {
            heldBack.insert(event.finger);
            waiting.push_back(event);
        }
    }
    if (!touches.empty())
        pointer = touches.front().position;

    // The handlers run only after every event is applied, so they see the finished frame.
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began)
            onFingerDown(touch);
        else if (touch.IsOver())
            onFingerUp(touch);
    }
}

bool Input::Apply(const HostEvent& event)
{
    const auto touch = std::ranges::find(touches, event.finger, &Touch::fingerId);
    if (touch == touches.end()) {
        if (event.kind == Kind::FingerDown)
            touches.push_back(
                {.fingerId = event.finger, .position = event.point, .startPosition = event.point});
        // Anything but a press is dropped for an unknown finger; true means that the event is used
        // up.
        return true;
    }
    // A touch that just began or is over keeps its phase for the whole frame, so a quick tap's
    // release waits until the next one.
    if (touch->phase == TouchPhase::Began || touch->IsOver())
        return false;

    // A second press of a finger that is down means that its release was lost.
    if (event.kind == Kind::FingerDown || event.kind == Kind::FingerCancel) {
        touch->phase = TouchPhase::Cancelled;
        // A cancel is done with, but the second press has to wait: the next `Feed` removes the old
        // touch, and the press then starts a new one.
        return event.kind == Kind::FingerCancel;
    }
    // Added up, as one frame can bring several moves; it needs the old position, so that is
    // replaced afterwards.
    touch->deltaPosition += event.point - touch->position;
    touch->position = event.point;
    if (event.kind == Kind::FingerUp)
        touch->phase = TouchPhase::Ended;
    else if (touch->deltaPosition != Vec2(0))
        touch->phase = TouchPhase::Moved;
    return true;
}

void Input::QueueCancelOfAll()
{
    // Drops presses and moves not yet applied, then queues one cancel for each touch that is
    // known. Events later in the same batch line up behind these cancels.
    waiting.clear();
    for (const Touch& touch : touches)
        waiting.push_back({.kind = Kind::FingerCancel, .finger = touch.fingerId});
}

} // namespace dewdrop
