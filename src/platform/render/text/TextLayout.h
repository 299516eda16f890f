#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Math.h"

#include <string_view>
#include <vector>

namespace dewdrop {

class Painter;

DEW_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
         LowerLeft, LowerCenter, LowerRight)

/// Where an anchor lies in a box, as a fraction from the bottom left.
Vec2 AnchorFraction(TextAnchor anchor);

/// Lengths are pixels.
struct TextStyle {
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    /// Breaks lines at the box's width, between words where it can.
    bool wrap = false;
    /// Shrinks the text, as far as `minSize`, until it fits the box.
    bool bestFit = false;
    float minSize = 10;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t code = 0;
    /// The left end of its stretch of the baseline.
    Vec2 origin{0};
    float fontSize = 0;
    float advance = 0;
    int line = 0;
    /// Its place in its line, from 0.
    int column = 0;
};

/// A text set in the game's one font. An effect may move the glyphs before they are drawn.
struct TextLayout {
    /// `text` is UTF-8, and may hold line feeds and `<size=N>...</size>`. It may overflow `box`.
    static TextLayout Of(std::string_view text, const TextStyle& style, const Rect& box);

    /// The outline is as wide as given on every side, and fades with the text.
    void Draw(Painter& painter, Color color, Color outlineColor = kClear,
              float outlineWidth = 0) const;

    /// One for each character, spaces included, but none for tags and line breaks.
    std::vector<PlacedGlyph> glyphs;
    /// The number of glyphs in each line.
    std::vector<int> lineLengths;
    Rect bounds;
};

} // namespace dewdrop
