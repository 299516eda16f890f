/*
 * Moves the camera sideways while the carried item is in an edge zone of the screen, faster the
 * deeper it is. The new x is held within the room's range and goes through MoveCam, so the camera
 * stays on the room's path.
 */
#include "play/camera/DragMoveCam.h"

#include "foundation/rooms/SceneProperty.h"
#include "platform/render/Camera.h"
#include "play/camera/MoveCam.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {

namespace {
/// World units a frame, at the inner border of an edge zone.
constexpr float kSlowestScroll = 0.1f;
} // namespace

DEW_REGISTER(DragMoveCam)

void DragMoveCam::Scroll(bool mayGoRight) const
{
    const auto range = CameraRange::OfActiveRoom();
    const bool isOutOfScene = !range || range->IsTooNarrow();
    // This also covers a missing range, so it can be dereferenced below.
    if (!canMove || isOutOfScene)
        return;

    const Ref<Camera> camera = SceneProperty::Instance().MainCam();
    const float onScreen = camera->WorldToScreen(object().Position()).x;
    // Depth is in screen units, the result in world units. With centerX_S() at 500, a depth of 50
    // gives 50 / 500 + 0.1 = 0.2 a call.
    const auto speed = [](float depth) { return depth / TouchFrame::centerX_S() + kSlowestScroll; };
    float x = camera->object().Position().x;
    if (onScreen > TouchFrame::right_Area_S() && mayGoRight)
        x += speed(onScreen - TouchFrame::right_Area_S());
    else if (onScreen < TouchFrame::left_Area_S())
        x -= speed(TouchFrame::left_Area_S() - onScreen);
    MoveCam::Instance().PlaceCamera(range->Clamped(x));
}

} // namespace dewdrop
