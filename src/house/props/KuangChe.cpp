/*
 * Keeps a dragged cart between two end points, on a line or in a box, and rolls its wheels as it
 * goes. Grab notes the grip and starts a looping sound whose id LetGo needs to stop it. In
 * between, OnTouchDrag limits the position and measures the finger's travel from lastPos.
 */
#include "house/props/KuangChe.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/tools/FindHelper.h"

#include <cmath>

namespace dewdrop {

DEW_REGISTER(KuangChe)

void KuangChe::Begin()
{
    lWheel = FindHelper::FindChild(this, "WheelL");
    rWheel = FindHelper::FindChild(this, "WheelR");
    MyOnTouchDown.Add(this, &KuangChe::Grab);
    MyOnTouchUp.Add(this, &KuangChe::LetGo);
}

void KuangChe::Grab()
{
    offset = object().Position() - startTouchPos_W;
    audioId = AudioManager::Instance().PlaySound(moveSound, true);
    lastPos = touchPos_W;
    SetEdgeScroll(true);
}

void KuangChe::LetGo()
{
    AudioManager::Instance().StopSound(audioId);
    SetEdgeScroll(false);
}

void KuangChe::OnTouchDrag()
{
    OnKuangCheMove();
    const Vec2 left = left_Tf->Position();
    const Vec2 right = right_Tf->Position();
    Vec3 place = object().Position();
    // Tested before the clamp, so the wheels stand still while the cart is at or past an end.
    if (left.x < place.x && place.x < right.x)
        TurnWheels(touchPos_W.x - lastPos.x);

    place.x = Clamp(place.x, left.x, right.x);
    // With ends at (0, 0) and (10, 5), x = 4 is 0.4 of the way, so y becomes 2.
    place.y = moveType == MoveType::line
                  ? std::lerp(left.y, right.y, (place.x - left.x) / (right.x - left.x))
                  : Clamp(place.y, left.y, right.y);
    if (!freezeZ)
        place.z = place.y;
    object().SetPosition(place);
    lastPos = touchPos_W;
}

void KuangChe::TurnWheels(float distance) const
{
    if (!lWheel)
        return;
    // Rolling right lowers the angle: at 30 degrees a unit, a distance of 2 turns the wheel by
    // -60.
    lWheel->SetLocalRotation(WrapAngle(lWheel->LocalRotation() - wheelRotate * distance));
    if (rWheel)
        rWheel->SetRotation(lWheel->Rotation());
}

} // namespace dewdrop
