/*
 * Lays the text out twice over: in its rectangle for drawing, and without a box for its natural
 * size. Each use has its own cache, as a shared one would be remade whenever the two took turns.
 */
#include "platform/ui/Text.h"

namespace dewdrop {

DEW_REGISTER(Text)

const TextLayout& Text::CachedLayout::Of(const std::string& newText, const TextStyle& newStyle,
                                         const Rect& newBox)
{
    if (newText != text || newStyle != style || newBox != box) {
        text = newText;
        style = newStyle;
        box = newBox;
        layout = TextLayout::Of(text, style, box);
    }
    return layout;
}

TextLayout Text::Glyphs() const
{
    // A copy, so that effects do not pile up in the cache from one call to the next.
    TextLayout layout = boxed.Of(text,
                                 {.fontSize = fontSize,
                                  .alignment = alignment,
                                  .lineSpacing = lineSpacing,
                                  .wrap = wrap,
                                  .bestFit = bestFit},
                                 GetRect().LocalRect());
    for (const auto& effect : object().GetAll<TextEffect>()) {
        if (effect->IsLive())
            effect->ModifyGlyphs(*this, layout);
    }
    return layout;
}

Rect Text::NativeRect() const
{
    // Wrapping and fitting are left out, since the rectangle may itself take its size from this
    // result.
    const TextStyle style{.fontSize = fontSize, .alignment = alignment, .lineSpacing = lineSpacing};
    return loose.Of(text, style, {}).bounds;
}

void Text::Draw(Painter& painter)
{
    Glyphs().Draw(painter, color, outlineColor, outlineWidth);
}

} // namespace dewdrop
