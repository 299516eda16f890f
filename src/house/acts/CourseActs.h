#pragma once

#include "house/acts/FurnitureAct.h"

namespace dewdrop {

class ParticleSystem;
class SkeletonAnimation;

/// An act that takes the fairy along a course by moving `actPoint`. She leaves at the descendant
/// "leftPoint", and the next fairy has to wait until she is there.
class CourseAct : public FurnitureAct {
public:
    DEW_COMPONENT(FurnitureAct)

    void Begin() override;
    void HowDoOutVessel(Ref<Goods> outGoods) override;

protected:
    /// Makes the tween the present leg of the course, which ends early if the fairy leaves.
    Tween Travel(Tween leg) { return actPointMoveTween = leg; }
    void Rest(Ref<Goods> outGoods) override;

    Ref<Object> leftPoint;

private:
    Tween actPointMoveTween;
};

/// The slide. A fairy who enters at the foot of the steps climbs them first.
class Furn_Slide final : public CourseAct {
public:
    DEW_COMPONENT(CourseAct)

    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
    void HowDoOutVessel(Ref<Goods> outGoods) override;

private:
    Routine DoAction(Ref<Fairy> fairy) override;
    Routine DoSlide(Ref<Fairy> fairy);

    /// She was put straight on top.
    bool isDroppedIn = false;
};

/// The diving board and its pool. Only the descendant "tower" answers a touch.
class Furn_DivingTower final : public CourseAct {
public:
    DEW_COMPONENT(CourseAct)

    void Begin() override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
    void HowDoOutVessel(Ref<Goods> outGoods) override;
    void ReadyPut(bool isEnter, float duration, Ease ease) override;

private:
    Routine DoAction(Ref<Fairy> fairy) override;
    Routine Dive(Ref<Fairy> fairy);
    Routine Surface(Ref<Fairy> fairy);
    void Rest(Ref<Goods> outGoods) override;
    void MouseDownScale() override;
    void MouseUpScale() override;
    Tween ScaleTower(float scale, float seconds);

    Ref<Object> towerTf;
    Ref<SkeletonAnimation> anim;
    Ref<ParticleSystem> waterDrop;
};

} // namespace dewdrop
