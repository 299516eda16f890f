/*
 * Runs an action after a delay, some frames or a condition. Each call wraps the action with its
 * owner in a callback, passes it to a small waiting routine and returns the handle that can stop
 * it. The two families differ in who runs the routine: the shared RoutineHelper instance, or the
 * component given as host.
 */
#include "foundation/tools/RoutineUtils.h"

namespace dewdrop {

namespace DelayToInvoke {

// The parameters of these routines are taken by value, because the routine outlives the call that
// started it and must hold them itself.
Routine DelayToInvokeDo(CallBack<> action, float delaySeconds)
{
    co_await Seconds(delaySeconds);
    action();
}

Routine DelayToInvokeDoEndFrame(CallBack<> action)
{
    co_await EndOfFrame();
    action();
}

Routine DelayToInvokeFrame(CallBack<> action, int frameCount)
{
    co_await Frames(frameCount);
    action();
}

Routine DelayToInvokeUntil(CallBack<> action, std::function<bool()> condition)
{
    // The owner is checked before the condition, so a condition that uses the owner is not asked
    // once it is gone. The wait then ends instead of going on for good.
    co_await Until([&] { return !action.GetOwner() || condition(); });
    action();
}

Routine DelayToInvokeWhile(CallBack<> action, std::function<bool()> condition)
{
    // The same guard the other way round: waiting goes on only while there is an owner and the
    // condition holds.
    co_await While([&] { return action.GetOwner() && condition(); });
    action();
}

} // namespace DelayToInvoke

namespace RoutineUtils {

using namespace DelayToInvoke;

namespace {

RoutineHandle StartOn(Ref<Component> host, Routine routine)
{
    // Without a host the routine is dropped and the caller gets an empty handle.
    return host ? host->StartRoutine(std::move(routine)) : RoutineHandle();
}

} // namespace

RoutineHandle StartRoutine_z(Routine routine)
{
    return RoutineHelper::Instance().StartRoutine(std::move(routine));
}

void StopRoutine_z(const RoutineHandle& handle)
{
    handle.Stop();
}

// The owner here belongs to the callback alone; the routine runs on the shared helper, whatever
// component the owner may be.
RoutineHandle DelayCall(Owner owner, float seconds, Action action)
{
    return StartRoutine_z(DelayToInvokeDo({owner, std::move(action)}, seconds));
}

RoutineHandle DelayEndFrameCall(Owner owner, Action action)
{
    return StartRoutine_z(DelayToInvokeDoEndFrame({owner, std::move(action)}));
}

RoutineHandle DelayFrameCall(Owner owner, int frameCount, Action action)
{
    return StartRoutine_z(DelayToInvokeFrame({owner, std::move(action)}, frameCount));
}

RoutineHandle DelayUntilCall(Owner owner, Condition condition, Action action)
{
    return StartRoutine_z(DelayToInvokeUntil({owner, std::move(action)}, std::move(condition)));
}

RoutineHandle DelayWhileCall(Owner owner, Condition condition, Action action)
{
    return StartRoutine_z(DelayToInvokeWhile({owner, std::move(action)}, std::move(condition)));
}

// The host has two roles, running the routine and owning the callback. It is passed as a copy to
// each, while the action is moved.
RoutineHandle ThisDelayCall(Ref<Component> host, float seconds, Action action)
{
    return StartOn(host, DelayToInvokeDo({host, std::move(action)}, seconds));
}

RoutineHandle ThisDelayEndFrameCall(Ref<Component> host, Action action)
{
    return StartOn(host, DelayToInvokeDoEndFrame({host, std::move(action)}));
}

RoutineHandle ThisDelayFrameCall(Ref<Component> host, int frameCount, Action action)
{
    return StartOn(host, DelayToInvokeFrame({host, std::move(action)}, frameCount));
}

RoutineHandle ThisDelayUntilCall(Ref<Component> host, Condition condition, Action action)
{
    return StartOn(host, DelayToInvokeUntil({host, std::move(action)}, std::move(condition)));
}

RoutineHandle ThisDelayWhileCall(Ref<Component> host, Condition condition, Action action)
{
    return StartOn(host, DelayToInvokeWhile({host, std::move(action)}, std::move(condition)));
}

} // namespace RoutineUtils

} // namespace dewdrop
