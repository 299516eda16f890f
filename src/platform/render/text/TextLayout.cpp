/*
 * Turns UTF-8 text with size tags into placed glyphs, and draws them. Spell decodes the text into
 * letters with sizes and advances, TakeLine cuts these into lines, and LayOut places the lines
 * around the box's anchor and reports whether they fit. TextLayout::Of repeats that at smaller
 * scales until they do or the least scale is reached. Draw works from the finished glyphs alone
 * and takes their pictures from the Font service.
 */
#include "platform/render/text/TextLayout.h"

#include "platform/app/Service.h"
#include "platform/render/Painter.h"
#include "platform/render/text/Font.h"

#include <bit>
#include <charconv>
#include <limits>

namespace dewdrop {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
/// From here on the scripts use no spaces, and a line may break before any character.
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr float kBestFitStep = 0.95f;

using Letters = std::span<const PlacedGlyph>;

// The lead byte's count of leading ones is the sequence's length: none is ASCII, one is a stray
// continuation byte. For E4 B8 AD the length is 3, the lead gives 4, and the next two bytes make
// it 0x138 and then 0x4E2D. The text must not be empty.
char32_t TakeCharacter(std::string_view& text)
{
    const auto take = [&] {
        const unsigned char byte = text.front();
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = take();
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacementCharacter;
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not taken, so it is read next as the start of a character of its
        // own.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacementCharacter;
        code = code << 6 | (take() & 0x3F);
    }
    return code;
}

/// Obeys and removes a size tag at the start of the text. A malformed one is ordinary text.
bool TakeTag(std::string_view& text, std::vector<float>& sizes)
{
    constexpr std::string_view kOpen = "<size=";
    constexpr std::string_view kClose = "</size>";
    // The base size is never popped, so Spell can count on `sizes.back()`; a closing tag too many
    // is shown as text.
    if (text.starts_with(kClose) && sizes.size() > 1) {
        sizes.pop_back();
        text.remove_prefix(kClose.size());
        return true;
    }
    if (!text.starts_with(kOpen))
        return false;
    const char* end = text.data() + text.size();
    int size = 0;
    const char* after = std::from_chars(text.data() + kOpen.size(), end, size).ptr;
    // When no number can be read `size` is still 0, so that case is refused here too.
    if (size <= 0 || after == end || *after != '>')
        return false;
    sizes.push_back(static_cast<float>(size));
    text = {after + 1, end};
    return true;
}

/// The characters with their sizes and advances, not yet placed.
std::vector<PlacedGlyph> Spell(std::string_view text, float fontSize, float scale)
{
    Font& font = Service<Font>();
    std::vector<PlacedGlyph> letters;
    std::vector<float> sizes{fontSize};
    while (!text.empty()) {
        if (TakeTag(text, sizes))
            continue;
        const char32_t code = TakeCharacter(text);
        const float size = sizes.back() * scale;
        // Dropping carriage returns makes CR LF a single line break.
        if (code != '\r')
            letters.push_back(
                {.code = code, .fontSize = size, .advance = font.Advance(code) * size});
    }
    return letters;
}

/// Splits off the first line. The line feed or the space at which it breaks belongs to no line.
Letters TakeLine(Letters& letters, float width, bool& splitsWord)
{
    const auto split = [&](std::size_t length) {
        const Letters line = letters.first(length);
        const bool atBlank = length < letters.size() &&
                             (letters[length].code == ' ' || letters[length].code == '\n');
        letters = letters.subspan(length + atBlank);
        return line;
    };
    // Zero stands for no break found yet.
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t code = letters[i].code;
        if (code == '\n')
            return split(i);
        if (code == ' ' || code >= kFirstIdeograph)
            lastBreak = i;
        used += letters[i].advance;
        // A line takes at least one letter however narrow the room, or LayOut's loop would not
        // end. With a width of 10 and advances of 4, "ab cd" overflows at the space, which is then
        // the last break: the line is "ab", the space is dropped and "cd" is left.
        if (used > width && i > 0) {
            splitsWord |= lastBreak == 0;
            return split(lastBreak > 0 ? lastBreak : i);
        }
    }
    return split(letters.size());
}

struct Attempt {
    TextLayout layout;
    bool fits = false;
};

Attempt LayOut(std::string_view text, const TextStyle& style, const Rect& box, float scale)
{
    const std::vector<PlacedGlyph> spelt = Spell(text, style.fontSize, scale);
    const Vec2 anchor = AnchorFraction(style.alignment);
    const float room = style.wrap ? box.Size().x : std::numeric_limits<float>::infinity();
    TextLayout layout;
    Vec2 size(0);
    float gap = 0;
    bool splitsWord = false;
    for (Letters letters = spelt; !letters.empty();) {
        const Letters line = TakeLine(letters, room, splitsWord);
        float width = 0;
        // An empty line has no letters to measure, so it takes the height of the style's own size.
        float tallest = line.empty() ? style.fontSize * scale : 0;
        for (const PlacedGlyph& letter : line) {
            width += letter.advance;
            tallest = std::max(tallest, letter.fontSize);
        }
        const float top = size.y + gap;
        // Letters of all sizes in a line share this baseline, set by the tallest. Until the
        // block's place is known, y runs down from 0 at its top and x is relative to the anchor.
        Vec2 pen(-width * anchor.x, -top - tallest * Font::kAscent);
        for (int column = 0; PlacedGlyph glyph : line) {
            glyph.origin = pen;
            glyph.line = static_cast<int>(layout.lineLengths.size());
            glyph.column = column++;
            layout.glyphs.push_back(glyph);
            pen.x += glyph.advance;
        }
        layout.lineLengths.push_back(static_cast<int>(line.size()));
        size = {std::max(size.x, width), top + tallest * Font::kLineHeight};
        // Kept apart from `size`, so that extra spacing counts only once another line follows.
        gap = tallest * Font::kLineHeight * (style.lineSpacing - 1);
    }

    // The same fraction of the block and of the box meet at this point. In a box from 0 to 100
    // high, a block of 40 anchored at 0.5 spans 30 to 70, and its glyphs hang from 70.
    const Vec2 anchorPoint = box.min + box.Size() * anchor;
    layout.bounds = {anchorPoint - size * anchor, anchorPoint + size * (1.f - anchor)};
    for (PlacedGlyph& glyph : layout.glyphs)
        glyph.origin += Vec2(anchorPoint.x, layout.bounds.max.y);
    return {std::move(layout), !splitsWord && size.x <= box.Size().x && size.y <= box.Size().y};
}

} // namespace

Vec2 AnchorFraction(TextAnchor anchor)
{
    // Anchors count row by row from the top left: 5 is row 1, column 2, which gives (1, 0.5).
    const auto [row, column] = std::div(static_cast<int>(anchor), 3);
    return Vec2(column, 2 - row) / 2.f;
}

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, const Rect& box)
{
    // The text only ever shrinks. At font size 40 with a minimum of 20 the scales run 1, 0.95,
    // 0.9025 and so on, clamped at 0.5, where the result is taken even if it does not fit.
    const float least = style.bestFit ? std::max(style.minSize, 1.f) / style.fontSize : 1;
    for (float scale = 1;; scale = std::max(scale * kBestFitStep, least)) {
        Attempt attempt = LayOut(text, style, box, scale);
        if (attempt.fits || scale <= least || style.fontSize <= 0)
            return std::move(attempt.layout);
    }
}

void TextLayout::Draw(Painter& painter, Color color, Color outlineColor, float outlineWidth) const
{
    Font& font = Service<Font>();
    const float magnification = painter.PixelsPerUnit();
    const auto drawAll = [&](Color ink, float grownBy) {
        for (const PlacedGlyph& placed : glyphs) {
            const float size = placed.fontSize;
            if (size <= 0)
                continue;
            const Font::Glyph& glyph =
                font.Picture(placed.code, size * magnification, grownBy / size);
            const Rect rect{placed.origin + glyph.bounds.min * size,
                            placed.origin + glyph.bounds.max * size};
            if (glyph.texture)
                painter.DrawRect(glyph.texture, rect, glyph.uv, ink);
        }
    };
    // All outlines go down before any letter, so that none covers its neighbour. Their alpha is
    // multiplied by the text's, so both fade together.
    if (outlineWidth > 0 && outlineColor.a > 0)
        drawAll(outlineColor.WithAlpha(outlineColor.a * color.a), outlineWidth);
    drawAll(color, 0);
}

} // namespace dewdrop
