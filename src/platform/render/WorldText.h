#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/text/TextLayout.h"

namespace dewdrop {

/// Text in the world, anchored on its object. Sizes are pixels of art: 100 to the unit.
class WorldText final : public Renderer {
public:
    DEW_COMPONENT(Renderer, text, fontSize, alignment, outlineColor, outlineWidth)

    void Draw(Painter& painter) override;

    std::string text;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color outlineColor;
    float outlineWidth = 0;
};

} // namespace dewdrop
