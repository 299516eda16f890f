/*
 * Measures and rasterizes characters with FreeType and packs their pictures into shared texture
 * pages. Picture rounds a request to a raster size and an outline step, and calls Rasterize only
 * for a key it has not met; Rasterize gets its place from Reserve, which fills pages shelf by
 * shelf. Advance needs no picture, only unscaled metrics. Failures are cached like results, so
 * they are not tried again.
 */
#include "platform/render/text/Font.h"

#include "platform/app/Content.h"
#include "platform/app/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <utility>

namespace dewdrop {

namespace {

constexpr std::array kFontFiles = {"fonts/Quicksand-Bold.ttf", "fonts/wqy-microhei.ttc"};

/// Glyphs have no mipmaps, so each size serves down to the one before it and no further.
constexpr std::array kRasterSizes = {16, 26, 42, 68, 110, 176};
constexpr int kPageSide = 1024;
constexpr int kSubpixels = 64;
constexpr int kOutlineStep = kSubpixels / 4;
constexpr float kWidestOutline = 0.5f;

// Replaces the glyph with its outer border, `radius` 64ths of a pixel further out. Without a
// stroker it stays as it was.
void Grow(FT_Library library, FT_Glyph& glyph, int radius)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

} // namespace

Font::Font()
{
    FT_Init_FreeType(&library);
    for (const char* path : kFontFiles) {
        const auto file = Content::Locate(path);
        if (FT_Face face = nullptr; file && FT_New_Face(library, file->c_str(), 0, &face) == 0)
            faces.push_back(face);
        else
            ReportError("the font {} is missing or damaged", path);
    }
}

Font::~Font()
{
    // This frees the faces too, since they belong to the library.
    FT_Done_FreeType(library);
}

FT_Face Font::FaceFor(char32_t code)
{
    for (FT_Face face : faces) {
        if (FT_Get_Char_Index(face, code) != 0)
            return face;
    }
    // No face has the character, so the first one's missing-glyph shape stands in.
    return faces.empty() ? nullptr : faces.front();
}

float Font::Advance(char32_t code)
{
    const auto [known, isNew] = advances.try_emplace(code, 0.f);
    FT_Face face = isNew ? FaceFor(code) : nullptr;
    if (face && FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0)
        known->second = float(face->glyph->advance.x) / float(face->units_per_EM);
    return known->second;
}

const Font::Glyph& Font::Picture(char32_t code, float pixels, float outline)
{
    // Leaving the last entry out of the search makes 176 the answer for anything larger; 30 pixels
    // gives 42.
    const int size = *std::lower_bound(kRasterSizes.begin(), kRasterSizes.end() - 1, pixels);
    const float radius = std::min(outline, kWidestOutline) * float(size * kSubpixels);
    // Rounding to quarter pixels lets nearly equal outlines share a key: at size 42 an outline of
    // 0.1 is 268.8 64ths, which becomes 272.
    const Key key{code, size, int(std::lround(radius / kOutlineStep)) * kOutlineStep};
    const auto [known, isNew] = glyphs.try_emplace(key);
    if (isNew)
        known->second = Rasterize(key);
    return known->second;
}

Font::Glyph Font::Rasterize(const Key& key)
{
    FT_Face face = FaceFor(key.code);
    FT_Glyph shape = nullptr;
    if (!face || FT_Set_Pixel_Sizes(face, 0, key.pixels) != 0 ||
        FT_Load_Char(face, key.code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0)
        return {};
    if (key.outline > 0)
        Grow(library, shape, key.outline);
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // The conversion replaces `shape` when it succeeds and leaves it when it fails, so ownership
    // is taken only now, of whichever is there.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, &FT_Done_Glyph);
    const auto* ink = reinterpret_cast<FT_BitmapGlyph>(shape);
    if (!drawn || ink->bitmap.width == 0)
        return {};

    const IVec2 inkSize(ink->bitmap.width, ink->bitmap.rows);
    const IVec2 size = inkSize + 2; // a clear rim to fade into
    const IVec2 corner = Reserve(size);
    Texture& page = *pages.back();
    for (int row = 0; row < inkSize.y; ++row) {
        for (int column = 0; column < inkSize.x; ++column) {
            const float cover = ink->bitmap.buffer[row * ink->bitmap.pitch + column] / 255.f;
            // The bitmap's rows run from the top down and the page's from the bottom up, so row 0
            // lands highest.
            page.SetPixel(corner.x + 1 + column, corner.y + inkSize.y - row,
                          kWhite.WithAlpha(cover));
        }
    }
    page.ApplyRows(corner.y, corner.y + size.y);
    // `top` counts up from the baseline: with a top of 10 and 12 rows the ink reaches 2 below it,
    // and the rim makes that -3.
    const Vec2 low(ink->left - 1, ink->top - inkSize.y - 1);
    return {&page,
            {Vec2(corner) / float(kPageSide), Vec2(corner + size) / float(kPageSide)},
            {low / float(key.pixels), (low + Vec2(size)) / float(key.pixels)}};
}

IVec2 Font::Reserve(IVec2 size)
{
    // A full shelf is closed and the next starts past its tallest picture: from (1000, 40) with
    // height 30, a picture 50 wide goes to (0, 70).
    if (shelfEnd.x + size.x > kPageSide)
        shelfEnd = {0, shelfEnd.y + std::exchange(shelfHeight, 0)};
    if (pages.empty() || shelfEnd.y + size.y > kPageSide) {
        pages.push_back(Texture::Create(kPageSide, kPageSide));
        shelfEnd = {0, 0};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(shelfEnd, shelfEnd + IVec2(size.x, 0));
}

} // namespace dewdrop
