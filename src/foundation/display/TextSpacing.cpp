/*
 * Shifts each glyph in proportion to its column's distance from the line's aligned point.
 */
#include "foundation/display/TextSpacing.h"

#include <map>

namespace dewdrop {

DEW_REGISTER(TextSpacing)

void TextSpacing::Prepare()
{
    if (!Get<Text>())
        Log("Missing Text component");
}

void TextSpacing::ModifyGlyphs(const Text& text, TextLayout& layout) const
{
    const float fixedShare = AnchorFraction(text.alignment).x;

    std::map<int, int> lastColumn;
    for (const PlacedGlyph& glyph : layout.glyphs)
        lastColumn[glyph.line] = glyph.column;
    for (PlacedGlyph& glyph : layout.glyphs) {
        const float fixedColumn = fixedShare * static_cast<float>(lastColumn[glyph.line]);
        // With three letters, centred, and a spacing of 10, the fixed column is 1 and the shifts
        // are -10, 0 and 10.
        glyph.origin.x += Spacing * (static_cast<float>(glyph.column) - fixedColumn);
    }
}

} // namespace dewdrop
