/*
 * Turns the press and release that TouchFrame reports into a click. TouchFrame fills in the
 * positions before it raises either event, and the release handler compares them.
 */
#include "play/touch/MyCollButton.h"

#include "foundation/rooms/DontDestory.h"
#include "platform/physics/Collider.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {

DEW_REGISTER(MyCollButton)

void MyCollButton::Begin()
{
    TouchFrame::Instance();
    if (!Get<Collider>())
        object().Add<BoxCollider>();
    OnPressDown.Add(this, &MyCollButton::MouseDown);
    OnPressUp.Add(this, &MyCollButton::MouseUp);
}

void MyCollButton::Teardown()
{
    OnPressDown.Clear();
    OnPressUp.Clear();
    OnPressClick.Clear();
}

void MyCollButton::DecMouseClick()
{
    // The world point under a panning finger hardly changes, so the screen is tested too.
    constexpr double kPixelsPerTolerance = 100;
    // Rounding to thousandths removes float error: 0.3f times 100 is slightly above 30, and
    // becomes 30.
    const double pixels = std::round(canClickDis * kPixelsPerTolerance * 1000) / 1000;
    if (!canClick || Distance(mouseDownPos_W, mouseUpPos_W) >= canClickDis ||
        Distance(mouseDownPos, mouseUpPos) >= pixels)
        return;
    clickPos_W = Vec3(mouseUpPos_W, 0);
    if (clickPlaySound)
        DontDestory::PlayClickSound();
    OnPressClick();
}

bool MyCollButton::IsHitUI() const
{
    // Reads the press position, which TouchFrame::Press therefore stores before it asks.
    return !ignoreUI && DontDestory::IsPointerHitUI(mouseDownPos);
}

} // namespace dewdrop
