/*
 * Raises press, release and click from the collider hooks, checking for UI separately at the press
 * and at the release.
 */
#include "play/touch/MyUIBtn.h"

#include "foundation/rooms/DontDestory.h"
#include "platform/input/Input.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {

DEW_REGISTER(MyUIBtn)

void MyUIBtn::Begin()
{
    if (!Get<Collider>())
        object().Add<BoxCollider>();
}

void MyUIBtn::ColliderDown()
{
    if (!canClick)
        return;
    if (clickPlaySound)
        DontDestory::PlayClickSound();
    mouseDownPos = Input::Current().PointerPosition();
    if (!IsUnderUI())
        OnPressDown();
}

void MyUIBtn::ColliderUp()
{
    if (IsUnderUI())
        return;
    OnPressUp();
    // Both screen points are converted with the camera as it stands at release, so camera movement
    // during the press does not count as straying.
    const Vec2 released = TouchToWorld(Input::Current().PointerPosition());
    if (canClick && Distance(TouchToWorld(mouseDownPos), released) < canClickDis) {
        clickPos_W = Vec3(released, object().Position().z);
        OnPressClick();
    }
}

bool MyUIBtn::IsUnderUI() const
{
    return !ignoreUI && DontDestory::IsPointerHitUI(Input::Current().PointerPosition());
}

} // namespace dewdrop
