#pragma once

#include "platform/render/Texture.h"

namespace dewdrop {

/// A colour as a picture stores it: four bytes with straight alpha.
struct alignas(4) Color32 {
    static constexpr std::uint8_t kOpaque = 255;

    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Color32 From(Color color);
    Color ToColor() const;
    bool operator==(const Color32&) const = default;
};

inline constexpr Color32 kTransparent{};

/// A picture as plain RGBA bytes, the bottom row first. It remembers which rows have been edited,
/// so that only those are uploaded.
class PixelBuffer {
public:
    PixelBuffer() = default;
    explicit PixelBuffer(IVec2 size, Color32 fill = kTransparent);
    explicit PixelBuffer(const Texture& texture);

    IVec2 Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    bool Empty() const { return pixels.empty(); }
    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < size.x && y < size.y; }

    const Color32* Row(int y) const { return pixels.data() + Offset(y); }
    Color32* EditRow(int y);
    Color32 At(int x, int y) const { return Row(y)[x]; }
    void Fill(Color32 color);

    /// Brings a texture of the same size up to date with the edits since the last call.
    void UploadTo(Texture& texture);
    TexturePtr ToTexture() const;

private:
    std::size_t Offset(int y) const { return static_cast<std::size_t>(y) * size.x; }
    void CopyRows(int low, int high, Texture& texture) const;

    IVec2 size{0};
    std::vector<Color32> pixels;
    int editedLow = 0;
    int editedHigh = -1;
};

/// The pixels of row `y` from `left` up to but excluding `right`.
struct PixelSpan {
    int y = 0, left = 0, right = 0;

    int Length() const { return right - left; }
};

/// The shape of a round brush: the pixels within `radius` of `center`, out of the square from
/// `cell - radius` to `cell + radius - 1`.
struct Disc {
    IVec2 cell{0};
    Vec2 center{0};
    int radius = 0;

    static Disc Around(IVec2 pixel, int radius) { return {pixel, Vec2(pixel), radius}; }

    /// Calls `paint` with each row of the disc, as far as it lies on a picture of that size.
    template <class Paint>
    void ForEachSpan(IVec2 pictureSize, Paint paint) const
    {
        const int end = std::min(cell.y + radius, pictureSize.y);
        for (int y = std::max(cell.y - radius, 0); y < end; ++y) {
            if (const PixelSpan span = SpanAt(y, pictureSize.x); span.Length() > 0)
                paint(span);
        }
    }

private:
    PixelSpan SpanAt(int y, int pictureWidth) const;
};

} // namespace dewdrop
