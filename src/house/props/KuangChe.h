#pragma once

#include "play/touch/TouchItem.h"

namespace dewdrop {

/// A cart that is pushed along its rail, with turning wheels.
class KuangChe : public TouchItem {
public:
    /// It keeps to the line between its two ends, or to the box that they span.
    DEW_NESTED_ENUM(MoveType, line, area)

    DEW_COMPONENT(TouchItem, left_Tf, right_Tf, wheelRotate, freezeZ, moveType, moveSound)

    KuangChe() { canMove = true; }
    void Begin() override;
    void OnTouchDrag() override;
    virtual void OnKuangCheMove() {}

private:
    void Grab();
    void LetGo();
    void TurnWheels(float distance) const;

    Ref<Object> left_Tf, right_Tf;
    /// Degrees for each unit that it rolls.
    float wheelRotate = 0;
    /// It stays at the depth of a carried item.
    bool freezeZ = false;
    MoveType moveType = MoveType::line;
    SoundType moveSound = SoundType::none;

    Ref<Object> lWheel, rWheel;
    Vec3 lastPos{0};
    int audioId = -1;
};

} // namespace dewdrop
