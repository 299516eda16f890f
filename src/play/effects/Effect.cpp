/*
 * Times the end of an effect, then destroys, pools or hides it. Each activation goes through
 * `DelayDestroy`, which stops the earlier timer first, so only one end is pending.
 */
#include "play/effects/Effect.h"

#include "foundation/tools/ObjectPool.h"
#include "foundation/tools/RoutineUtils.h"

namespace dewdrop {

DEW_REGISTER(Effect)

void Effect::DelayDestroy(DestroyType type, float delay)
{
    destroyType = type;
    delayTime = delay;
    pendingEnd.Stop();
    pendingEnd = RoutineUtils::StartRoutine_z(EndAfter(type, delay));
}

void Effect::Deactivate()
{
    // Still active itself means that only a parent was hidden, so timer and listeners are kept.
    if (object().ActiveSelf())
        return;
    // A `destroy` timer runs on after the switch-off, so the object does not linger.
    if (destroyType != DestroyType::destroy)
        pendingEnd.Stop();
    onCollect.Clear();
}

Routine Effect::EndAfter(DestroyType type, float delay)
{
    co_await Seconds(delay);
    onCollect();
    // An effect that ends in a hidden room hears no `Deactivate`.
    onCollect.Clear();
    if (type == DestroyType::destroy)
        object().Destroy();
    else if (type == DestroyType::gameobjectPoolCollect)
        ObjectPool::Instance().MyDestory(object());
    else
        SetActive(false);
}

} // namespace dewdrop
