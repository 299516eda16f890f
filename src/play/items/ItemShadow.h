#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class Goods;
class Renderer;

/// The shadow under an item, which shows only while the item stands on something.
class ItemShadow final : public Component {
public:
    DEW_COMPONENT(Component)

    void Prepare() override;
    void LateTick() override;

private:
    bool IsStanding() const;

    Ref<Goods> item;
    Ref<Renderer> picture;
};

} // namespace dewdrop
