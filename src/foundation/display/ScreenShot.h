#pragma once

#include "platform/render/Camera.h"

namespace dewdrop::ScreenShot {

/// What the camera sees, as a texture of the rectangle's size in pixels.
inline TexturePtr CaptureCamera(Ref<Camera> camera, const Rect& rect)
{
    return camera->Capture(IVec2(rect.Size()));
}

} // namespace dewdrop::ScreenShot
