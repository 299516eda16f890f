/*
 * Moves towards its target on each tick and reports once it is within `finishedDis`.
 */
#include "play/effects/Move_Star.h"

namespace dewdrop {

DEW_REGISTER(Move_Star)

void Move_Star::Tick()
{
    if (!canMove || !target_Tf)
        return;
    const Vec2 target = target_Tf->Position();
    object().SetPosition(MoveTowards(object().Position(), target, speed * DeltaTime()));
    if (Distance(object().Position(), target) >= finishedDis)
        return;
    // Listeners cannot restart the flight from here: `canMove` is cleared after they run, and any
    // listener they add is dropped.
    onMoveFinished();
    canMove = false;
    onMoveFinished.Clear();
}

} // namespace dewdrop
