/*
 * Pans the camera with one finger along the room's path. TouchDown claims the finger, Tick passes
 * its position to Pan, and ForceTouchUp lets go and either springs back or glides on. fingerID
 * tells whether a pan is running, moveScale carries the resistance from one step to the next, and
 * camTween remembers the motion after release. The pan is switched on once a room has loaded and
 * off again at GetMyData.
 */
#include "play/camera/MoveCam.h"

#include "foundation/core/MyEvent.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/SceneProperty.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {

namespace {

/// The share of the finger's motion that is left just past an end.
constexpr float kEdgeGive = 0.1f;
/// A flick carries on for this many times the finger's last step.
constexpr float kGlideFrames = 8;
constexpr float kGlideSpeed = 20;
constexpr float kBounceSeconds = 0.2f;
/// Spares a room that is exactly as wide as the screen from rounding.
constexpr float kWidthTolerance = 0.001f;

Object& CameraObject()
{
    return SceneProperty::Instance().MainCam()->object();
}

} // namespace

DEW_REGISTER(MoveCam)

std::optional<CameraRange> CameraRange::OfActiveRoom()
{
    const MyGlobal& global = MyGlobal::Instance();
    if (!global.leftRange || !global.rightDownRange)
        return std::nullopt;
    const float halfView = SceneProperty::Instance().HalfScreenWidth_World();
    // Half a view is taken off at both ends: markers at -20 and 20 with a half view of 9 allow -11
    // to 11. In a room narrower than the view, max falls below min.
    return CameraRange{global.leftRange->Position().x + halfView,
                       global.rightDownRange->Position().x - halfView};
}

bool CameraRange::IsTooNarrow() const
{
    return max < min - kWidthTolerance;
}

void MoveCam::Prepare()
{
    MyEvent::Instance().LoadSceneDone.Add(this, [this](SceneNameType) {
        const Ref<Object> room = MyGlobal::Instance().ActiveScene_Tf();
        SetCamPath(room ? room->Find("CamPath") : nullptr);
        SetCanUse(true);
    });
    MyEvent::Instance().GetMyData.Add(this, [this] {
        SetCanUse(false);
        CameraObject().SetPosition(Vec2(CameraObject().Position().x, 0));
    });
}

void MoveCam::Tick()
{
    if (fingerID < 0)
        return;
    const Input& input = Input::Current();
    // With no touch left on the screen, the pan ends here even if TouchUp was not called for its
    // finger.
    if (input.TouchCount() == 0)
        return ForceTouchUp(true);

    // A lifting finger reports no motion, which would swallow the flick.
    const auto touch = input.FindTouch(fingerID);
    const auto range = CameraRange::OfActiveRoom();
    if (canUse && range && touch && !touch->IsOver())
        Pan(touch->position, *range);
}

void MoveCam::Pan(Vec2 nowRefTouchPos, CameraRange range)
{
    // Both positions are converted with the camera where it is now, so its own motion does not
    // count as the finger's. That is why the last position is kept in screen coordinates.
    const float step = TouchToWorld(nowRefTouchPos).x - TouchToWorld(lastRefTouchPos).x;
    const float y = GetYPosInLine();
    // The view follows the finger, so the camera goes the other way: a step of 0.5 takes it from 3
    // to 2.5 at full scale.
    const float x = Clamp(CameraObject().Position().x - step * moveScale, range.min - smothDis,
                          range.max + smothDis);
    // Sets the scale for the next step. Only pulling further out is resisted; a finger on its way
    // back gets the full scale again.
    if (x < range.min)
        moveScale = step > 0 ? Resistance(range.min - x) : 1;
    else if (x > range.max)
        moveScale = step < 0 ? Resistance(x - range.max) : 1;

    CameraObject().SetPosition(Vec2(x, y));
    disBetweenFrame = step;
    lastRefTouchPos = nowRefTouchPos;
}

float MoveCam::Resistance(float overshoot) const
{
    // With smothDis at 1, the scale is 0.1 at the end itself, about 0.067 at an overshoot of 0.5
    // and 0.05 at 1.
    return overshoot > smothDis ? 0 : kEdgeGive / (overshoot + smothDis);
}

void MoveCam::TouchDown(const Touch& touch)
{
    if (!canUse || (!ignoreUI && DontDestory::IsPointerHitUI(touch.position)))
        return;
    // A second finger cannot take over a running pan. If no finger is counted any more, the old id
    // is stale and may be replaced.
    if (fingerID >= 0 && TouchFrame::Instance().fingerCount > 0)
        return;
    const auto range = CameraRange::OfActiveRoom();
    if (!range || range->IsTooNarrow())
        return;

    fingerID = touch.fingerId;
    // A running glide or bounce would pull against the finger. The reset matters too, as
    // ForceTouchUp takes any remembered tween for one that it started after this pan.
    if (camTween)
        camTween->Kill();
    camTween.reset();
    lastRefTouchPos = touch.position;
    disBetweenFrame = 0;
}

void MoveCam::TouchUp(const Touch& touch)
{
    if (canUse && touch.fingerId == fingerID)
        ForceTouchUp(true);
}

void MoveCam::ForceTouchUp(bool withAnim)
{
    fingerID = kNoFinger;
    const auto range = CameraRange::OfActiveRoom();
    if (!range)
        return;
    // A scale below 1 means that the finger was pulling past an end, so the view springs back,
    // even when withAnim is false. The scale is reset for the next pan.
    if (std::exchange(moveScale, 1.0f) < 1)
        HuiTan(*range);
    else if (camTween)
        camTween->Kill();
    else if (withAnim)
        Glide(*range);
}

void MoveCam::Glide(CameraRange range)
{
    const float x = CameraObject().Position().x;
    // A last step of 0.25 at x 5 gives a target of 5 - 8 * 0.25 = 3, reached in 2 / 20 = 0.1
    // seconds.
    const float target = range.Clamped(x - kGlideFrames * disBetweenFrame);
    // Even a glide of no length would undo a camera move made later in this frame.
    if (target == x) {
        // The empty tween marks the glide as done, so a second ForceTouchUp does not start
        // another.
        camTween.emplace();
        return;
    }
    // The tween changes x alone; the update puts the camera back on the path at that x.
    camTween = Tween::MoveX(CameraObject(), target, std::abs(x - target) / kGlideSpeed)
                   .OnUpdate(this, [this] { PlaceCamera(CameraObject().Position().x); });
}

void MoveCam::HuiTan(CameraRange range)
{
    const float x = CameraObject().Position().x;
    const float target = range.Clamped(x);
    // The height is taken at the target, so the camera arrives on the path.
    if (target != x)
        camTween = Tween::Move(CameraObject(), Vec2(target, GetYPosInLine(target)), kBounceSeconds);
}

void MoveCam::SetCanUse(bool use)
{
    canUse = use && MyGlobal::Instance().leftRange;
    // Also lets go of the finger, so that a pan cannot resume with an old position.
    if (!canUse)
        ForceTouchUp(false);
}

// Expects the markers from left to right. Between (0, 0) and (10, 2), an x of 5 gives 1; an x of
// -3 gives 0 and one of 12 gives 2. Without markers the camera keeps its height.
float MoveCam::GetYPosInLine(float x) const
{
    std::optional<Vec2> previous;
    for (const Ref<Object>& marker : camPathPoints) {
        if (!marker)
            continue;
        const Vec2 point = marker->Position();
        if (x <= point.x) {
            // Getting past the previous marker means that x lies right of it, so the divisor is
            // above zero.
            return previous
                       ? Lerp(previous->y, point.y, (x - previous->x) / (point.x - previous->x))
                       : point.y;
        }
        previous = point;
    }
    return previous ? previous->y : CameraObject().Position().y;
}

float MoveCam::GetYPosInLine() const
{
    return GetYPosInLine(CameraObject().Position().x);
}

void MoveCam::PlaceCamera(float x) const
{
    CameraObject().SetPosition(Vec2(x, GetYPosInLine(x)));
}

void MoveCam::SetCamPath(Ref<Object> path)
{
    _camPath_Tf = path;
    camPathPoints = path ? path->Children() : std::vector<Ref<Object>>();
}

} // namespace dewdrop
