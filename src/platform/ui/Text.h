#pragma once

#include "platform/render/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace dewdrop {

class Text;

/// A component that moves the glyphs of the `Text` on its object before they are drawn.
class TextEffect : public Component {
public:
    virtual void ModifyGlyphs(const Text& text, TextLayout& layout) const = 0;
};

/// Text in UI, aligned in its rectangle; without a size, on its object. It lets touches through
/// unless told otherwise.
class Text final : public Graphic {
public:
    DEW_COMPONENT(Graphic, text, fontSize, alignment, lineSpacing, wrap, bestFit, outlineColor,
                  outlineWidth)

    Text() { raycastTarget = false; }

    /// The glyphs as they are drawn, effects included.
    TextLayout Glyphs() const;

    Rect NativeRect() const override;
    std::optional<Rect> LocalBounds() const override { return std::nullopt; }
    void Draw(Painter& painter) override;

    std::string text; ///< May hold line feeds and `<size=N>...</size>`.
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    bool wrap = false;    ///< Breaks lines at the rectangle's width.
    bool bestFit = false; ///< Shrinks to fit the rectangle.
    Color outlineColor;
    float outlineWidth = 0;

private:
    /// A layout that is made again only when what it was made from changes.
    struct CachedLayout {
        const TextLayout& Of(const std::string& newText, const TextStyle& newStyle,
                             const Rect& newBox);

        std::string text;
        TextStyle style;
        Rect box;
        TextLayout layout;
    };

    mutable CachedLayout loose;
    mutable CachedLayout boxed;
};

} // namespace dewdrop
