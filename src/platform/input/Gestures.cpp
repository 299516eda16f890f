/*
 * Turns touches and the wheel into movement and scaling of scene objects. Each frame a component
 * reads one combined `Gesture` through its `FingerFilter`, converts it to the space of the
 * object's parent, and passes the move to `Glide`, which applies it at once or spreads it over
 * frames.
 */
#include "platform/input/Gestures.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace dewdrop {

DEW_REGISTER(GestureMover)
DEW_REGISTER(PinchScale)
DEW_REGISTER(DragTranslate)

namespace {
constexpr float kPinchPerNotch = 1.1f;
constexpr float kLeastSpread = 1;
} // namespace

Gesture FingerFilter::Read() const
{
    const Input& input = Input::Current();
    // Two notches of the wheel give 1.1 * 1.1 = 1.21, and none gives 1. This also stands when the
    // number of fingers does not fit, with the pointer as centre and no drag.
    Gesture gesture{.center = input.PointerPosition(),
                    .pinch = std::pow(kPinchPerNotch, input.Wheel())};
    const int count = input.TouchCount();
    if (count == 0 || (requiredFingerCount > 0 && count != requiredFingerCount))
        return gesture;

    gesture.center = Vec2(0);
    for (const Touch& touch : input.Touches()) {
        gesture.center += touch.position / static_cast<float>(count);
        gesture.drag += touch.deltaPosition / static_cast<float>(count);
    }
    float spread = 0;
    float lastSpread = 0;
    for (const Touch& touch : input.Touches()) {
        spread += Distance(touch.position, gesture.center);
        // Measured from the centre of a frame ago, so that a plain drag does not change the
        // spread. Two fingers going from 100 to 150 pixels apart give a pinch of 1.5.
        lastSpread += Distance(touch.position - touch.deltaPosition, gesture.center - gesture.drag);
    }
    // A single finger has no spread, and fingers almost on one spot would give a wild ratio.
    if (spread > kLeastSpread && lastSpread > kLeastSpread)
        gesture.pinch *= spread / lastSpread;
    return gesture;
}

Vec2 GestureMover::ToParentSpace(Vec2 screenPoint) const
{
    const Ref<Camera> camera = Camera::Main();
    const Vec2 world = camera ? Vec2(camera->ScreenToWorld(screenPoint)) : screenPoint;
    const Ref<Object> parent = object().Parent();
    return parent ? parent->WorldToLocal(world) : world;
}

void GestureMover::Glide(Vec2 offset)
{
    remaining += offset;
    // The exponential makes the pace independent of the frame rate. With a damping of 5, a frame
    // of 1/60 s makes about 8% of what remains.
    const Vec2 step = remaining * (damping < 0 ? 1 : 1 - std::exp(-damping * DeltaTime()));
    remaining -= step;
    if (step != Vec2(0))
        object().SetLocalPosition(Vec2(object().LocalPosition()) + step);
}

void PinchScale::Tick()
{
    const Gesture gesture = use.Read();
    const float before = object().LocalScale().x;
    Vec2 offset(0);
    // A scale of 0 cannot grow by a factor, and would be divided by below.
    if (gesture.pinch != 1 && before != 0) {
        const float after = LimitScale(before * std::pow(gesture.pinch, sensitivity));
        object().SetLocalScale(after);
        if (relative) {
            const Vec2 fromFingers = Vec2(object().LocalPosition()) - ToParentSpace(gesture.center);
            // Uses the scale really taken, so nothing shifts once `LimitScale` holds it. An object
            // 100 units right of the fingers that grows by 1.5 moves 50 further right.
            offset = fromFingers * (after / before - 1);
        }
    }
    // Called even without a pinch, so that a damped move runs on.
    Glide(offset);
}

void DragTranslate::Tick()
{
    const Gesture gesture = use.Read();
    // Converting two points and subtracting cancels the offsets of camera and parent, leaving only
    // the move.
    Glide((ToParentSpace(gesture.center) - ToParentSpace(gesture.center - gesture.drag)) *
          sensitivity);
}

void DragTranslate::LateTick()
{
    const Ref<RectTransform> rect = Get<RectTransform>();
    const Ref<RectTransform> parent = rect ? rect->ParentRect() : nullptr;
    if (!confine || !parent)
        return;
    const Rect frame = parent->LocalRect();
    const Rect own = rect->RectIn(parent->object());
    // The two moves that would align the low or the high edges; any correction between them is
    // valid. For a parent of 0 to 100 and a rectangle of 20 to 180 they are -20 and -80, so it
    // moves by -20 and covers the parent again.
    const Vec2 toLowEdge = frame.min - own.min;
    const Vec2 toHighEdge = frame.max - own.max;
    const Vec2 correction =
        glm::clamp(Vec2(0), glm::min(toLowEdge, toHighEdge), glm::max(toLowEdge, toHighEdge));
    if (correction != Vec2(0))
        object().SetLocalPosition(Vec2(object().LocalPosition()) + correction);
}

} // namespace dewdrop
