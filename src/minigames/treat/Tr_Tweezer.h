#pragma once

#include "minigames/treat/Tr_Tool.h"

namespace dewdrop {

/// The tweezers, which carry each splinter to the plate in the nurse's hand.
class Tr_Tweezer final : public Tr_Tool {
public:
    DEW_COMPONENT(Tr_Tool, hitTars, endPoints, tweenerEndPoint)

    void OnTouchDrag() override;
    std::vector<Vec2> Goals() const override;
    /// The first place on the plate that holds nothing.
    Ref<Object> FindEmptyEndPoint() const;

private:
    void TouchDown() override;
    void TouchUp() override;
    Routine PickUp(Ref<Object> piece);

    std::vector<Ref<Object>> hitTars;
    std::vector<Ref<Object>> endPoints;
    /// Where the tweezers go to lay a piece down. A sibling of theirs.
    Ref<Object> tweenerEndPoint;
    bool isPickingUp = false;
};

} // namespace dewdrop
