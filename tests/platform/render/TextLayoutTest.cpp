/*
 * Lays out short strings in one small box and checks the line lengths, glyph positions and font
 * sizes that come back. The expected numbers rest on the font's advances and on the default size
 * of 40, so a change to either moves them.
 */
#include "platform/render/text/TextLayout.h"

#include "support/AppTest.h"

namespace dewdrop {
namespace {

using TextLayoutTest = AppTest;

constexpr Rect kBox{{0, 0}, {130, 100}};

TEST_F(TextLayoutTest, LinesBreakAtFeedsSpacesAndIdeographsAndTagsVanish)
{
    // Lengths count glyphs, without the feed or space at which a line breaks: "one two a" gives 3
    // and 5, the inner space of "two a" included. A word too wide is split, and an unfinished tag
    // stays as text.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"", {}},          {"a\n\nb", {1, 0, 1}},  {"one two a", {3, 5}},
        {"mmmmm", {3, 2}}, {"开始按钮！", {3, 2}}, {"<size=10>one two a</size>", {9}},
        {"<size=", {6}},   {"\xE5\xBC\xFF", {2}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(TextLayout::Of(text, {.wrap = true}, kBox).lineLengths, lines) << text;
}

TEST_F(TextLayoutTest, TextSitsAtItsAnchorAndMixedSizesShareABaseline)
{
    const TextLayout layout =
        TextLayout::Of("a<size=80>b</size>c", {.alignment = TextAnchor::UpperRight}, kBox);
    EXPECT_EQ(layout.bounds.max, kBox.max);
    EXPECT_NEAR(layout.glyphs[2].origin.x + layout.glyphs[2].advance, kBox.max.x, 1e-3);
    EXPECT_EQ(layout.glyphs[1].fontSize, 80);
    EXPECT_EQ(layout.glyphs[2].fontSize, 40);
    EXPECT_EQ(layout.glyphs[0].origin.y, layout.glyphs[1].origin.y);
}

TEST_F(TextLayoutTest, BestFitShrinksRatherThanSplitAWordButNotBelowTheLeastSize)
{
    TextStyle style{.wrap = true, .bestFit = true};
    EXPECT_EQ(TextLayout::Of("Hi", style, kBox).glyphs[0].fontSize, 40);
    const TextLayout fitted = TextLayout::Of("Watermelon", style, kBox);
    EXPECT_EQ(fitted.lineLengths.size(), 1u);
    // Between 122 and 130, so the word nearly fills the box's width of 130.
    EXPECT_NEAR(fitted.bounds.Size().x, 126, 4);
    style.minSize = 30;
    EXPECT_FLOAT_EQ(TextLayout::Of("Watermelon", style, kBox).glyphs[0].fontSize, 30);
}

} // namespace
} // namespace dewdrop
