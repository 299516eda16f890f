#pragma once

#include "platform/render/Texture.h"

#include <array>
#include <map>
#include <unordered_map>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace dewdrop {

/// The game's one font, with its fallback for the characters that it lacks. Lengths are fractions
/// of the font size.
class Font {
public:
    static constexpr float kLineHeight = 1.2f;
    /// From a line's top to its baseline. It puts digits and capitals in the line's middle.
    static constexpr float kAscent = 0.95f;

    struct Glyph {
        /// Null for a character without ink.
        Texture* texture = nullptr;
        Rect uv;
        /// Around its origin.
        Rect bounds;
    };

    Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    float Advance(char32_t code);
    /// A white picture of the character, fine enough for a font size of `pixels` on screen, and
    /// grown by `outline` on every side.
    const Glyph& Picture(char32_t code, float pixels, float outline);

private:
    struct Key {
        char32_t code;
        int pixels;
        /// In FreeType's 64ths of a pixel.
        int outline;

        auto operator<=>(const Key&) const = default;
    };

    /// Null when the fonts are missing.
    FT_FaceRec_* FaceFor(char32_t code);
    Glyph Rasterize(const Key& key);
    /// Finds room on the last page, or on a new one.
    IVec2 Reserve(IVec2 size);

    FT_LibraryRec_* library = nullptr;
    std::vector<FT_FaceRec_*> faces;
    std::unordered_map<char32_t, float> advances;
    std::map<Key, Glyph> glyphs;
    std::vector<TexturePtr> pages;
    IVec2 shelfEnd{0};
    int shelfHeight = 0;
};

} // namespace dewdrop
