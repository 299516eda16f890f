/*
 * Finds the main camera on first need, keeps it, and sets it on the room's path.
 */
#include "foundation/rooms/SceneProperty.h"

#include "platform/render/Camera.h"
#include "play/camera/MoveCam.h"

namespace dewdrop {

Ref<Camera> SceneProperty::MainCam()
{
    if (!mainCam)
        mainCam = SetMainCam_Func ? SetMainCam_Func() : Camera::Main();
    return mainCam;
}

void SceneProperty::SetCamPosX(float posX)
{
    if (const Ref<Camera> camera = MainCam())
        camera->object().SetPosition(Vec2(posX, MoveCam::Instance().GetYPosInLine(posX)));
}

Vec2 SceneProperty::HalfScreen()
{
    // Without a camera nothing is stored: the caller gets 0, and the next call tries again.
    if (!halfScreen && MainCam())
        halfScreen = MainCam()->HalfSize();
    return halfScreen.value_or(Vec2(0));
}

} // namespace dewdrop
