#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "play/touch/TouchItem.h"

namespace dewdrop {

class FoodPanel;
class Fp_Food;
class Image;
class Text;

/// A slot of the food panel. A finger that pulls to the left is handed one piece of its food.
class Fp_FoodCase : public TouchItem {
public:
    DEW_COMPONENT(TouchItem, foodType, shadowSpr, tarFoodObj, isDragOut)

    /// Shows the stock.
    virtual void UpdateData();

    void Prepare() override;
    void Activate() override { UpdateData(); }
    void Deactivate() override { ReturnWaitingFood(); }
    void OnTouchDrag() override;
    bool IsHitUI() const override;

    FairyFoodType foodType = FairyFoodType::none;

protected:
    Ref<Object> countPanelTf;

private:
    void TouchDown();
    void TouchUp();
    void ReturnWaitingFood();

    /// Shown while the food has never been owned.
    Sprite shadowSpr;
    Template tarFoodObj;
    /// With this the slot hands nothing over.
    bool isDragOut = false;

    Ref<FoodPanel> panel;
    Ref<Image> foodImage;
    Ref<Text> countText;
    Sprite foodSpr;
    bool haveFood = true;
    /// Waits out of sight from the press until the finger pulls it out.
    Ref<Fp_Food> tarFoodGo;
};

/// The slot of the taco, which never runs out and shows no count.
class Fp_FoodCase_Taco final : public Fp_FoodCase {
public:
    DEW_COMPONENT(Fp_FoodCase)

    void UpdateData() override;
};

} // namespace dewdrop
