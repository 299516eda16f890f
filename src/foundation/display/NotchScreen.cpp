/*
 * Sets the camera to the shared current viewport at the start, then applies the rectangle that
 * each rotation event carries.
 */
#include "foundation/display/NotchScreen.h"

#include "platform/render/Camera.h"

namespace dewdrop {

DEW_REGISTER(NotchScreen_Cam)

void NotchScreen_Cam::Begin()
{
    SetViewport(NotchScreen::Instance().nowCamRect);
    NotchScreen::Instance().onScreenRotate.Add(this, &NotchScreen_Cam::SetViewport);
}

void NotchScreen_Cam::SetViewport(Rect viewport)
{
    Get<Camera>()->viewport = viewport;
}

} // namespace dewdrop
