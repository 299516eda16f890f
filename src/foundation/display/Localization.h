#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <vector>

// The game's language is always English.

namespace dewdrop {

/// Gives its object's sprite renderer or image the English picture.
class LocalizationImage final : public Component {
public:
    DEW_COMPONENT(Component, enSp, useNative)

    void Begin() override;

    Sprite enSp;
    /// An image takes the picture's size; otherwise it keeps its own and the picture's shape.
    bool useNative = true;
};

/// Shows the English one of each pair of objects.
class SetHintLanguage final : public Component {
public:
    DEW_COMPONENT(Component, englishs, chineses)

    void Begin() override;

    std::vector<Ref<Object>> englishs, chineses;
};

} // namespace dewdrop
