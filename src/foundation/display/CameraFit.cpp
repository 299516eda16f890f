#include "foundation/display/CameraFit.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace dewdrop {

namespace {

/// How many times wider, for its height, the design is than the screen.
float Narrowness(float designWidth, float designHeight)
{
    const Vec2 screen = ScreenSize();
    return (designWidth / designHeight) / (screen.x / screen.y);
}

} // namespace

DEW_REGISTER(CamMatchWidth)
DEW_REGISTER(CameraUtil)

void CamMatchWidth::Prepare()
{
    if (isExpand)
        Get<Camera>()->orthographicSize *= std::max(Narrowness(width, height), 1.0f);
}

void CameraUtil::Prepare()
{
    float& size = Get<Camera>()->orthographicSize;
    const float before = std::exchange(size, size * Narrowness(width, height) / 2);
    Log("Camera size {} becomes {}", before, size);
}

} // namespace dewdrop
