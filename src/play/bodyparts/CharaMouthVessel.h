#pragma once

#include "play/bodyparts/CharaVessel.h"
#include "play/food/FoodEnum.h"

namespace dewdrop {

class FoodTitle;

/// The kinds of food that the mouth beside it refuses.
class CantEatTitle final : public Component {
public:
    DEW_COMPONENT(Component, CantEat)

    std::vector<FoodEnum> CantEat;
};

/// A mouth, which eats the food that is let go near it and drinks from cups.
class CharaMouthVessel : public CharaVessel, public ICharaMouseVessel {
public:
    DEW_COMPONENT(CharaVessel, EffectPoint)

    CharaMouthVessel() { Mytitle = _MyTitleEnum::character_Mouth; }

    bool CanInVessel(Ref<Goods> item) override;
    void PutInVessel(Ref<Goods> item) override;
    /// The sound, the faces and the crumbs of eating.
    void EatFood(Ref<Goods> eatFood) override;

    bool CanEatFood(Ref<FoodTitle> foodTitle) const;

private:
    /// Where eaten food goes; by default the mouth itself.
    Ref<Object> EffectPoint;
};

} // namespace dewdrop
