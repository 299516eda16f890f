#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"
#include "play/food/Food_Cut.h"
#include "play/holders/Vessel.h"

namespace dewdrop {

class BoxCollider;

/// A box collider that grows upwards with a pile, and can be put back as it was.
class GrowingBox {
public:
    GrowingBox() = default;
    explicit GrowingBox(Ref<BoxCollider> box);

    void Grow(float height) const;
    void Reset() const;

private:
    Ref<BoxCollider> box;
    Vec2 startOffset{0};
    Vec2 startSize{0};
};

/// The holder on a hamburger's bun. Slices pile up on it for good, under a lid that rides on top.
class PileVessel_Ham final : public Vessel {
public:
    DEW_COMPONENT(Vessel, nextFoodY, foodUpItem, stackMoveY)

    PileVessel_Ham();

    void Prepare() override;
    void Begin() override;
    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;

private:
    void StackFood(Food_Cut& slice);
    void Release(Ref<Goods> item);

    float nextFoodY = 0;
    int nowStackCount = 0;
    /// The lid, if there is one.
    Ref<Object> foodUpItem;
    float foodUpStartLocalY = 0;
    float startNextFoodY = 0;
    float stackMoveY = 0.1f;
    GrowingBox bunBox;
    GrowingBox ownBox;
};

/// A piece for a `StackFood_StackTarget`. The drop rules decline to stack it, so it is plain food.
class StackFood_FoodItem final : public Food {
public:
    DEW_COMPONENT(Food, stackedFoodSpr, stackedMoveY)

    bool ComplateFood() override;

    Sprite stackedFoodSpr;
    float stackedMoveY = 0;
};

/// A food that can show the pictures of pieces in a stack, under its child "UpFood".
class StackFood_StackTarget final : public Food {
public:
    DEW_COMPONENT(Food, nextFoodY, stackedFoodPar)

    void Begin() override;
    void RebuildAndInVessel() override;
    /// Adds the piece's picture, and sends the piece itself home.
    void ToStack(Ref<StackFood_FoodItem> piece, const Template& effect);

private:
    float nextFoodY = 0;
    int nowStackCount = 0;
    Ref<Object> FoodUpItem;
    Ref<Object> stackedFoodPar;
    float foodUpStartLocalY = 0;
    float startNextFoodY = 0;
    GrowingBox box;
};

} // namespace dewdrop
