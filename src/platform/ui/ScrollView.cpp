/*
 * Scrolls by writing the content's local position in its parent's space. While a finger drags,
 * pointer events set that position and LateTick derives a speed from it; with no finger, LateTick
 * has Coast glide and spring back. Both measure the excess over Travel through Overshoot. LateTick
 * also compares positions between frames, so a move made by other code raises onValueChanged too.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

namespace dewdrop {

DEW_REGISTER(ScrollView)

namespace {

constexpr float kSpeedLeftAfterSecond = 0.135f;
constexpr float kStopSpeed = 5;
constexpr float kSpeedSmoothing = 20;
constexpr float kResistance = 0.55f;
constexpr float kBrakeRate = 25;
constexpr float kSpringRate = 12;
constexpr float kHomeDistance = 0.1f;

/// How far the content follows a finger that has gone `overshoot` beyond an end.
Vec2 Resist(Vec2 overshoot, Vec2 viewSize)
{
    // Keeps the sign and flattens out towards the view's size: in a view of 400, going 100 beyond
    // gives 55 / (1 + 55 / 400), about 48.
    const Vec2 pull = overshoot * kResistance;
    return pull / (1.0f + glm::abs(pull) / glm::max(viewSize, 1.0f));
}

} // namespace

Ref<RectTransform> ScrollView::Viewport() const
{
    if (viewport)
        return viewport;
    return content && content->ParentRect() ? content->ParentRect() : Get<RectTransform>();
}

void ScrollView::Prepare()
{
    // Must come first, because Viewport may fall back on this object's own rectangle.
    RectTransform::Of(this);
    Object& window = Viewport()->object();
    if (!window.Get<TouchArea>())
        window.Add<TouchArea>();
    if (clip && !window.Get<RectClip>())
        window.Add<RectClip>();
}

void ScrollView::Deactivate()
{
    finger.reset();
    // Otherwise the first frame after enabling would be compared with a stale position.
    lastPosition.reset();
    StopMovement();
}

Rect ScrollView::Travel() const
{
    // The content's size must be current before its extent is measured.
    if (const auto layout = content->Get<Layout>())
        layout->Rebuild();
    const Object& space = *content->object().Parent();
    const Rect view = Viewport()->RectIn(space);
    Rect extent = content->RectIn(space);

    // Content smaller than the view rests in it at its pivot.
    const Vec2 spare = glm::max(view.Size() - extent.Size(), 0.0f);
    extent.min -= spare * content->Pivot();
    extent.max += spare * (1.0f - content->Pivot());
    // The present position cancels out, since the extent moves with it. At position 0, content
    // from 0 to 300 in a view from 0 to 100 may travel from -200 to 0.
    const Vec2 low = ContentPosition() + view.max - extent.max;
    return {low, glm::max(low, ContentPosition() + view.min - extent.min)};
}

Vec2 ScrollView::Overshoot(Vec2 position) const
{
    const Rect travel = Travel();
    return (position - glm::clamp(position, travel.min, travel.max)) * Axes();
}

Vec2 ScrollView::NormalizedPosition() const
{
    if (!content)
        return Vec2(0);
    const Rect travel = Travel();
    return (travel.max - ContentPosition()) / glm::max(travel.Size(), 1.0f);
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    if (!content)
        return;
    const Rect travel = Travel();
    const Vec2 wanted = travel.max - travel.Size() * glm::clamp(position, 0.0f, 1.0f);
    content->object().SetLocalPosition(glm::mix(ContentPosition(), wanted, Axes()));
    StopMovement();
}

Vec2 ScrollView::ToContentSpace(Vec2 screenPoint) const
{
    return content->object().Parent()->WorldToLocal(Canvas::ScreenToWorld(screenPoint));
}

void ScrollView::UiExpectDrag(const PointerEvent&)
{
    StopMovement();
}

void ScrollView::UiBeginDrag(const PointerEvent& event)
{
    if (!content)
        return;
    finger = event.fingerId;
    // Counts from where the finger was before this event's movement, so that the first drag makes
    // up for it.
    grip = ContentPosition() - ToContentSpace(event.position - event.delta);
}

void ScrollView::UiDrag(const PointerEvent& event)
{
    if (!content || finger != event.fingerId)
        return;
    const Vec2 wanted = glm::mix(ContentPosition(), ToContentSpace(event.position) + grip, Axes());
    const Vec2 overshoot = Overshoot(wanted);
    const Vec2 give = elastic ? Resist(overshoot, Viewport()->Size()) : Vec2(0);
    content->object().SetLocalPosition(wanted - overshoot + give);
}

void ScrollView::UiEndDrag(const PointerEvent& event)
{
    if (finger == event.fingerId)
        finger.reset();
}

void ScrollView::LateTick()
{
    const float seconds = DeltaTime();
    if (!content || seconds <= 0)
        return;
    if (!IsDragging()) {
        // Needed without inertia too, to bring the content back from beyond an end.
        Coast(seconds);
    } else if (inertia && lastPosition) {
        const Vec2 speed = (ContentPosition() - *lastPosition) / seconds;
        // At 60 frames a second this goes a third of the way to the latest speed, which evens out
        // jerky frames.
        velocity = Lerp(velocity, speed, Clamp01(kSpeedSmoothing * seconds));
    }
    const auto before = std::exchange(lastPosition, ContentPosition());
    if (before && before != lastPosition)
        onValueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds)
{
    Vec2 position = ContentPosition() + velocity * seconds;
    const Vec2 overshoot = Overshoot(position);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = std::abs(overshoot[axis]);
        velocity[axis] *=
            beyond > 0 ? std::exp(-kBrakeRate * seconds) : std::pow(kSpeedLeftAfterSecond, seconds);
        if (std::abs(velocity[axis]) < kStopSpeed)
            velocity[axis] = 0;
        const bool springs = elastic && beyond > kHomeDistance;
        // Takes back about 18% of the excess in 1/60 s. An inelastic view, or one almost home,
        // takes back all of it at once.
        position[axis] -= overshoot[axis] * (springs ? 1 - std::exp(-kSpringRate * seconds) : 1);
    }
    // Rounding alone must not count as scrolling.
    if (Distance(position, ContentPosition()) > kHomeDistance / 100)
        content->object().SetLocalPosition(position);
}

} // namespace dewdrop
