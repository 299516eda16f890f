#pragma once

#include "play/food/Food.h"

namespace dewdrop {

/// A fruit or vegetable that grows back where it was picked.
class Food_CustomGrow final : public Food {
public:
    DEW_COMPONENT(Food, rebPointType, isDropAnim)
    /// The part of it from which it grows.
    DEW_NESTED_ENUM(RebuildPointType, top, center, down)

    void Begin() override;
    void RebuildAndInVessel() override;

private:
    void RebuildAnim(Ref<Vessel> holder);
    void SetRipe(bool ripe, Ref<Vessel> holder);

    RebuildPointType rebPointType = RebuildPointType::down;
    /// It grows a little above its place, and then drops.
    bool isDropAnim = true;
    Vec2 rebuildAnimPosL{0};
};

} // namespace dewdrop
