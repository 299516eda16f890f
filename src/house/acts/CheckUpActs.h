#pragma once

#include "house/acts/FurnitureAct.h"

namespace dewdrop {

class SkeletonAnimation;

/// An act whose length is set by the animation of the piece's first skeleton.
class CheckUpAct : public FurnitureAct {
public:
    DEW_COMPONENT(FurnitureAct)

    void Begin() override;

protected:
    void Rest(Ref<Goods> outGoods) override;

    Ref<SkeletonAnimation> skAnim;
};

/// The eye chart, which the fairy reads from a stool.
class Furn_Eyesight final : public CheckUpAct {
public:
    DEW_COMPONENT(CheckUpAct)

private:
    Routine DoAction(Ref<Fairy> fairy) override;
};

/// A cabinet that rids the fairy of germs, and then shows that she is clean.
class Furn_Sterilizer final : public CheckUpAct {
public:
    DEW_COMPONENT(CheckUpAct)

private:
    Routine DoAction(Ref<Fairy> fairy) override;
};

} // namespace dewdrop
