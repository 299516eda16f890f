/*
 * Places the hand on the next row's first stair at the start and after each jump, and hides it
 * once the row limit or the last row is reached.
 */
#include "minigames/jump/Ju_TapHint.h"

#include "foundation/tools/RoutineUtils.h"
#include "minigames/jump/Ju_Player.h"
#include "minigames/jump/Ju_Stair.h"
#include "minigames/jump/JumpGameCtrl.h"

namespace dewdrop {

DEW_REGISTER(Ju_TapHint)

void Ju_TapHint::Begin()
{
    GetInParent<JumpGameCtrl>()->onJump.Add(this, &Ju_TapHint::PointAtNextStair);
    // The tower is built in this same frame, perhaps later.
    RoutineUtils::ThisDelayFrameCall(this, 1, [this] { PointAtNextStair(); });
}

void Ju_TapHint::PointAtNextStair()
{
    const Ref<JumpGameCtrl> game = GetInParent<JumpGameCtrl>();
    const int row = game->player->nowPos.y;
    if (row >= std::min(rows, game->RowCount()))
        return SetActive(false);
    // Rows count from 1 but the list from 0, so her own row number is the index of the row above
    // her.
    object().SetPosition(game->stairsEntityList[row].front()->standPoint->Position());
}

} // namespace dewdrop
