/*
 * Runs a single routine that hides all objects and shows the current one.
 */
#include "foundation/display/SwitchObjTime.h"

namespace dewdrop {

DEW_REGISTER(SwitchObjTime)

void SwitchObjTime::Activate()
{
    cycle.Stop();
    cycle = StartRoutine(Cycle());
}

Routine SwitchObjTime::Cycle()
{
    while (!objs.empty()) {
        for (const Ref<Object>& shown : objs)
            shown->SetActive(false);
        objs.at(nowIndex)->SetActive(true);
        // Advances before the wait, so a restart shows the next object; of three, 2 wraps to 0.
        nowIndex = (nowIndex + 1) % static_cast<int>(objs.size());
        co_await Seconds(duration);
    }
}

} // namespace dewdrop
