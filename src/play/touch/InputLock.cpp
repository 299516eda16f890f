/*
 * Switches the touch dispatcher and the UI event system off and on together.
 */
#include "play/touch/InputLock.h"

#include "platform/ui/EventSystem.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {
namespace {

void AllowInput(bool allow)
{
    TouchFrame::Instance().allTouchCanUse = allow;
    EventSystem::Current().SetEnabled(allow);
}

} // namespace

void LockInput()
{
    // Comes first, so that no item stays held once dispatching stops.
    TouchFrame::Instance().ForceUpAllFinger();
    AllowInput(false);
}

void UnlockInput()
{
    AllowInput(true);
}

} // namespace dewdrop
