/*
 * Asks for a layout in pixels of art at each draw, after scaling the painter's transform down to
 * units.
 */
#include "platform/render/WorldText.h"

#include "platform/render/Painter.h"

namespace dewdrop {

DEW_REGISTER(WorldText)

void WorldText::Draw(Painter& painter)
{
    painter.SetTransform(painter.Transform() * Affine::From(Vec2(0), 0, Vec2(1 / kPixelsPerUnit)));
    TextLayout::Of(text, {.fontSize = fontSize, .alignment = alignment}, {})
        .Draw(painter, color, outlineColor, outlineWidth);
}

} // namespace dewdrop
