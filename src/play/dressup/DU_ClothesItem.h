#pragma once

#include "foundation/config/ConfigModels.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace dewdrop {

class DU_LockPanel;
class Image;

/// A thumbnail on the dress-up panel. A tap puts its item on, or takes its part off.
class DU_ClothesItem final : public Component {
public:
    DEW_COMPONENT(Component)

    void Prepare() override;
    /// `lock` is null for an item without a lock record.
    void SetData(ClothesPartType part, std::string name, Sprite preview,
                 const ClothesLockDetail* lock);

    ClothesPartType partType = ClothesPartType::hat;
    /// Empty for the thumbnail that takes the part off.
    std::string clothesName;

private:
    void OnClick();

    Ref<Image> previewImage;
    Ref<DU_LockPanel> lockPanel;
};

} // namespace dewdrop
