/*
 * Turns an object by the angle the finger sweeps round its centre between two drag calls. MoveCam
 * is switched off from press to release, so the view does not pan meanwhile.
 */
#include "play/touch/DragRotate.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "play/camera/MoveCam.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {

namespace {

float DegreesBetween(Vec2 from, Vec2 to)
{
    // Signed: from (1, 0) to (0, 1) gives 90, and the reverse gives -90.
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

} // namespace

DEW_REGISTER(DragRotate)

void DragRotate::ColliderDown()
{
    MoveCam::Instance().SetCanUse(false);
    lastPos = PointerInWorld();
}

void DragRotate::ColliderDrag()
{
    TurnWithFinger(object(), reverse);
}

void DragRotate::TurnWithFinger(Object& target, bool against)
{
    const Vec2 centre = target.Position();
    const Vec2 touchPos = PointerInWorld();
    const float turn = DegreesBetween(lastPos - centre, touchPos - centre);
    const float angle = WrapAngle(target.LocalRotation() + (against ? -turn : turn));
    target.SetLocalRotation(leftRotate == rightRotate ? angle
                                                      : ClampAngle(angle, leftRotate, rightRotate));
    // Moves on even when a limit held the object back, so turning the finger round takes effect at
    // once.
    lastPos = touchPos;
    OnDragRotate();
}

void DragRotate::ColliderUp()
{
    MoveCam::Instance().canUse = true;
}

float DragRotate::ClampAngle(float angle, float min, float max)
{
    // With limits -45 and 45, an angle of 350 is read as -10 and kept.
    return Clamp(WrapAngle(angle), min, max);
}

Vec2 DragRotate::PointerInWorld() const
{
    const Vec2 pointer = Input::Current().PointerPosition();
    return cam ? cam->ScreenToWorld(pointer) : TouchToWorld(pointer);
}

} // namespace dewdrop
