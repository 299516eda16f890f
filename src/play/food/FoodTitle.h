#pragma once

#include "platform/scene/Component.h"
#include "play/food/FoodEnum.h"
#include "play/food/FoodInfo.h"

namespace dewdrop {

class Goods;

/// The identity of anything edible: a food, a dish or a cup. While it is live, the combining step
/// and the pouring tools can find it.
class FoodTitle final : public Component {
public:
    DEW_COMPONENT(Component, foodType, canComplate, _foodColor, foodName)

    void Activate() override;
    void Deactivate() override;

    /// The live ones of that kind.
    static std::vector<Ref<FoodTitle>> AllOfKind(FoodEnum kind);

    /// Its own colour, or else that of its row.
    Color FoodColor() const;
    Ref<Goods> FoodGoods() const;

    FoodEnum foodType = FoodEnum::other;
    /// It takes part in combining and cutting.
    bool canComplate = false;
    /// Opaque black stands for none.
    Color _foodColor = kBlack;
    /// The name of its row in the recipe table.
    std::string foodName;
    std::optional<FoodInfo> foodInfo;
    /// The foods that it was made from, which come back when it is rebuilt.
    std::vector<Ref<FoodTitle>> foodElem;
};

} // namespace dewdrop
