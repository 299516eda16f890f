#pragma once

#include "house/acts/FurnitureAct.h"

namespace dewdrop {

class SkeletonAnimation;

/// The flower pot. The fairy holds up its first child, the watering can, and one of the
/// descendants "plant1" to "plant3" grows through the stages that are its children.
class Furn_Plant final : public FurnitureAct {
public:
    DEW_COMPONENT(FurnitureAct)

    void Begin() override;

private:
    Routine DoAction(Ref<Fairy> fairy) override;
    void Rest(Ref<Goods> outGoods) override;
    void ShowStage(int stage);
    void HideStages();
    /// Holds her arm out to the can, whatever her animation does.
    void DoUpdate();
    void PutCanAway();

    Ref<Object> waterCan;
    Ref<Object> plant;
    Ref<SkeletonAnimation> fairyAnim;
};

} // namespace dewdrop
