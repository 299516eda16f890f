#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace dewdrop {

class DU_ClothesItem;
class UI_DressUpPanel;

/// The list of thumbnails for one part of the outfit. It starts with one that takes the part off,
/// and marks the one that is worn.
class DU_ClothesContent final : public Component {
public:
    DEW_COMPONENT(Component, partType, emptySpr, preSprs)

    /// Joins the panel that is opening.
    void Init();
    void Begin() override;

    ClothesPartType partType = ClothesPartType::hat;

private:
    void AddItem(const std::string& clothesName, const Sprite& preview);
    Ref<DU_ClothesItem> WornItem() const;
    void InitSele();
    void UpdateSele();

    Sprite emptySpr;
    /// Each is named with some word, "_" and the name of its item.
    std::vector<Sprite> preSprs;

    Ref<UI_DressUpPanel> panel;
    std::vector<Ref<DU_ClothesItem>> clothesItems;
    /// The frame behind the worn item's picture, and the sparkle in front of it.
    Ref<Object> seleTf, selePsTf;
};

} // namespace dewdrop
