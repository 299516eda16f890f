/*
 * A touch takes an item from the pool at the touch point, waits until it has initialised, then
 * passes the finger on. `onJustCreateSth` comes before that wait and `onCreateSth` after it.
 */
#include "play/effects/DragToCreateSth.h"

#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/ObjectPool.h"
#include "play/items/Goods.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {

DEW_REGISTER(DragToCreateSth)

void DragToCreateSth::ToCreateSth()
{
    const Ref<Object> made = ObjectPool::Instance().CreateObject(
        toCreate_Obj, startTouchPos_W, MyGlobal::Instance().ActiveScene_Tf());
    const Ref<Goods> item = made ? made->Get<Goods>() : nullptr;
    if (!item)
        return;
    item->canRebuild = false;
    onJustCreateSth(item);
    StartRoutine(HandOverWhenReady(item));
}

Routine DragToCreateSth::HandOverWhenReady(Ref<Goods> item)
{
    // The wait also ends if the item is gone, so the null test must follow it; `onCreateSth` is
    // then not raised.
    co_await Until([item] { return !item || item->isInit; });
    if (!item)
        co_return;
    if (!TouchFrame::Instance().HandOver(this, item))
        item->HitVessel();
    onCreateSth();
}

} // namespace dewdrop
