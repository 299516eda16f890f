#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace dewdrop {

/// A tab of the dress-up panel, for one part of the outfit.
class DU_TitleItem final : public Component {
public:
    DEW_COMPONENT(Component, partType, seleSpr)

    void Prepare() override;
    /// Shows the tab as selected or not.
    void SetSele(bool selected);

    ClothesPartType partType = ClothesPartType::hat;

private:
    void OnClick();

    Sprite seleSpr, unSeleSpr;
};

} // namespace dewdrop
