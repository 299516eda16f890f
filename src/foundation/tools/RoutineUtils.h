#pragma once

#include "foundation/core/SceneSingleton.h"

#include <functional>

namespace dewdrop {

/// Hosts the routines that must go on while their maker is hidden. It is never deactivated.
class RoutineHelper final : public SceneSingleton<RoutineHelper> {
public:
    void Begin() override { object().KeepAcrossScenes(); }
};

/// Routines that wait once and then call an action.
namespace DelayToInvoke {

Routine DelayToInvokeDo(CallBack<> action, float delaySeconds);
Routine DelayToInvokeDoEndFrame(CallBack<> action);
Routine DelayToInvokeFrame(CallBack<> action, int frameCount);
/// The condition belongs to the action's owner, and is not tested once that is gone.
Routine DelayToInvokeUntil(CallBack<> action, std::function<bool()> condition);
Routine DelayToInvokeWhile(CallBack<> action, std::function<bool()> condition);

} // namespace DelayToInvoke

namespace RoutineUtils {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

/// Runs the routine on the `RoutineHelper`.
RoutineHandle StartRoutine_z(Routine routine);
void StopRoutine_z(const RoutineHandle& handle);

// These wait on the `RoutineHelper`, so they go on while the owner is hidden. An action that must
// even outlive its maker is given `AppOwner()`.
RoutineHandle DelayCall(Owner owner, float seconds, Action action);
RoutineHandle DelayEndFrameCall(Owner owner, Action action);
RoutineHandle DelayFrameCall(Owner owner, int frameCount, Action action);
RoutineHandle DelayUntilCall(Owner owner, Condition condition, Action action);
RoutineHandle DelayWhileCall(Owner owner, Condition condition, Action action);

// These wait on the host itself, and are dropped when its object is deactivated.
RoutineHandle ThisDelayCall(Ref<Component> host, float seconds, Action action);
RoutineHandle ThisDelayEndFrameCall(Ref<Component> host, Action action);
RoutineHandle ThisDelayFrameCall(Ref<Component> host, int frameCount, Action action);
RoutineHandle ThisDelayUntilCall(Ref<Component> host, Condition condition, Action action);
RoutineHandle ThisDelayWhileCall(Ref<Component> host, Condition condition, Action action);

} // namespace RoutineUtils

} // namespace dewdrop
