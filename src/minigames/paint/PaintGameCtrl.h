#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace dewdrop {

/// The colouring game.
class PaintGameCtrl final : public Component {
public:
    /// A saved picture; null when its file is missing or unreadable.
    static TexturePtr ReadTex(int index);
};

} // namespace dewdrop
