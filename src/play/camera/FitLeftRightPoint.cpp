/*
 * Moves the range markers of a narrow room out to the screen's sides and sets how far MoveCam may
 * overshoot while this component is active.
 */
#include "play/camera/FitLeftRightPoint.h"

#include "foundation/rooms/SceneProperty.h"
#include "play/camera/MoveCam.h"

namespace dewdrop {

namespace {
constexpr float kWiggle = 0.1f;
}

DEW_REGISTER(FitLeftRightPoint)

void FitLeftRightPoint::Begin()
{
    const Ref<Object> left = Find("Left");
    const Ref<Object> right = Find("Right");
    const float halfView = SceneProperty::Instance().HalfScreenWidth_World();
    // Only the right marker is tested, which takes the room to be centered on x 0. With a half
    // view of 9 and the marker at 7, the markers go to -9 and 9, which leaves the camera a range
    // from 0 to 0.
    if (left && right && right->Position().x < halfView) {
        left->SetPosition(Vec3(-halfView, left->Position().y, 0));
        right->SetPosition(Vec3(halfView, right->Position().y, 0));
        camSmothDis = kWiggle;
    }
    isInit = true;
    Activate();
}

void FitLeftRightPoint::Activate()
{
    // Before Begin has run, camSmothDis may still change, so Begin makes this call itself.
    if (isInit)
        MoveCam::Instance().smothDis = camSmothDis;
}

void FitLeftRightPoint::Deactivate()
{
    if (const Ref<MoveCam> pan = MoveCam::Existing())
        pan->smothDis = MoveCam::kDefaultOvershoot;
}

} // namespace dewdrop
