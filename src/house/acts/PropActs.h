#pragma once

#include "house/acts/TimedActs.h"

namespace dewdrop {

class BoneFollower;
class SpriteRenderer;

/// A timed act in which the fairy reads the descendant "book".
class ReadingAct : public TimedAct {
public:
    DEW_COMPONENT(TimedAct)

    void Begin() override;

protected:
    using TimedAct::TimedAct;

private:
    void Stir(Ref<Fairy> fairy) override;
    void Rest(Ref<Goods> outGoods) override;

    Ref<Object> bookTf;
};

/// The bookcase, at which she reads standing up.
class Furn_BookCase final : public ReadingAct {
public:
    DEW_COMPONENT(ReadingAct)

    Furn_BookCase() : ReadingAct({"kanshu2"}) {}
};

/// The reading sofa.
class Furn_ReadSofa final : public ReadingAct {
public:
    DEW_COMPONENT(ReadingAct)

    Furn_ReadSofa() : ReadingAct({"kanshu"}) {}
};

/// The sofa on which she sips from the child "cup".
class Furn_DrinkSofa final : public TimedAct {
public:
    DEW_COMPONENT(TimedAct)

    Furn_DrinkSofa() : TimedAct({"chi3"}) {}

    void Begin() override;

private:
    void Stir(Ref<Fairy> fairy) override;
    void Rest(Ref<Goods> outGoods) override;

    Ref<BoneFollower> cup;
};

/// The cake counter. She eats one of the cakes that are on show under its child "food".
class Furn_DessertCase final : public FurnitureAct {
public:
    DEW_COMPONENT(FurnitureAct)

    void Begin() override;

private:
    Routine DoAction(Ref<Fairy> fairy) override;
    void Rest(Ref<Goods> outGoods) override;

    Ref<Object> cakes;
    Ref<BoneFollower> cake;
    Ref<SpriteRenderer> cakeSpr;
};

/// The water cooler, at which she drains the child "cup".
class Furn_WaterDispenser final : public FurnitureAct {
public:
    DEW_COMPONENT(FurnitureAct)

    void Begin() override;

private:
    Routine DoAction(Ref<Fairy> fairy) override;
    void Rest(Ref<Goods> outGoods) override;
    Tween TiltCup(float degrees);

    Ref<BoneFollower> cup;
    Ref<Object> cupWater, cupBaseTf;
    Tween cupBaseRotateTween;
};

} // namespace dewdrop
