#pragma once

#include "platform/scene/Template.h"
#include "play/touch/TouchItem.h"

namespace dewdrop {

class Goods;

/// A spawner: touching it makes a new item, which the same finger goes on to carry.
class DragToCreateSth : public TouchItem {
public:
    DEW_COMPONENT(TouchItem, toCreate_Obj)

    DragToCreateSth() { canMove = true; }

    void Begin() override { MyOnTouchDown.Add(this, &DragToCreateSth::ToCreateSth); }
    void DragMove() override {}
    virtual void ToCreateSth();

    Template toCreate_Obj;
    CallBack<Ref<Goods>> onJustCreateSth;
    /// The new item has been given the finger, or has been dropped.
    CallBack<> onCreateSth;

private:
    Routine HandOverWhenReady(Ref<Goods> item);
};

} // namespace dewdrop
