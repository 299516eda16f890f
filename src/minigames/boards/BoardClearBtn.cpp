/*
 * Wipes the drawing board when its button is clicked, and sets off a smoke effect from the object
 * pool where the board stands.
 */
#include "minigames/boards/BoardClearBtn.h"

#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/ObjectPool.h"
#include "minigames/boards/DrawingBoard.h"

namespace dewdrop {

DEW_REGISTER(BoardClearBtn)

void BoardClearBtn::Begin()
{
    Base::Begin();
    OnPressClick.Add(this, &BoardClearBtn::Wipe);
}

void BoardClearBtn::Wipe()
{
    board->CleanAllLine();
    ObjectPool::Instance().CreateObject(MyGlobal::BigSmoke_Effect(), board->object().Position());
}

} // namespace dewdrop
