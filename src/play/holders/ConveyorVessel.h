#pragma once

#include "play/holders/Vessel.h"

namespace dewdrop {

/// A belt that carries its items from surface point to surface point, as far as its end.
class ConveyorVessel : public Vessel {
public:
    DEW_COMPONENT(Vessel, speed, direction)
    /// `right` leads towards the later points.
    DEW_NESTED_ENUM(Direction, left, right)

    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;

    /// Starts the ride of an item that lies between the points `later - 1` and `later`.
    virtual void ChuanSong(Ref<Goods> item, int later);
    virtual void MoveToNext(Ref<Goods> item, int index);
    /// The item has set off for the point `index`.
    virtual void StepMoved(Ref<Goods> /*item*/, int /*index*/) {}

    /// In units a second.
    float speed = 1;
    Direction direction = Direction::right;
    GoodsEvent onMoveFinished;
};

} // namespace dewdrop
