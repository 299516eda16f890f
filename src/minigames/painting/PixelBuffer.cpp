/*
 * Stores pictures in memory, moves them to and from textures, and works out the rows of a round
 * brush. Any access through `EditRow` widens one range of edited rows, and an upload copies that
 * range and then empties it. Code that changes pixels must therefore go through `EditRow`, or the
 * texture will not show the change.
 */
#include "minigames/painting/PixelBuffer.h"

#include <cstring>
#include <utility>

namespace dewdrop {

static_assert(sizeof(Color32) == 4, "rows are copied to and from textures as they are");

Color32 Color32::From(Color color)
{
    const auto byte = [](float channel) {
        // Rounds to the nearest byte, so 0.5 becomes 128; clamping first keeps the result from 0
        // to 255.
        return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * kOpaque));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Color32::ToColor() const
{
    const auto share = [](float channel) { return channel / kOpaque; };
    return {share(r), share(g), share(b), share(a)};
}

// `Offset` reads the member `size`, which must therefore stay declared before `pixels`. All rows
// start out as edited, so the first upload sends the whole picture.
PixelBuffer::PixelBuffer(IVec2 size, Color32 fill)
    : size(size), pixels(Offset(size.y), fill), editedHigh(size.y - 1)
{
}

PixelBuffer::PixelBuffer(const Texture& texture) : PixelBuffer(texture.Size())
{
    std::memcpy(pixels.data(), texture.Bytes().data(), texture.Bytes().size());
}

Color32* PixelBuffer::EditRow(int y)
{
    editedLow = std::min(editedLow, y);
    editedHigh = std::max(editedHigh, y);
    return pixels.data() + Offset(y);
}

void PixelBuffer::Fill(Color32 color)
{
    for (int y = 0; y < size.y; ++y)
        std::fill_n(EditRow(y), size.x, color);
}

void PixelBuffer::UploadTo(Texture& texture)
{
    // The reset values form an empty range, low above high, which the next `EditRow` narrows to
    // its own row.
    CopyRows(std::exchange(editedLow, size.y), std::exchange(editedHigh, -1), texture);
}

TexturePtr PixelBuffer::ToTexture() const
{
    TexturePtr texture = Texture::Create(size.x, size.y);
    CopyRows(0, size.y - 1, *texture);
    return texture;
}

void PixelBuffer::CopyRows(int low, int high, Texture& texture) const
{
    if (low > high || texture.Size() != size)
        return;
    std::memcpy(&texture.Bytes()[Offset(low) * sizeof(Color32)], Row(low),
                Offset(high - low + 1) * sizeof(Color32));
    texture.ApplyRows(low, high);
}

PixelSpan Disc::SpanAt(int y, int pictureWidth) const
{
    const double rise = y - static_cast<double>(center.y);
    const double squaredReach = radius * radius - rise * rise;
    // A row beyond the circle gets an empty span, which `ForEachSpan` skips.
    if (squaredReach < 0)
        return {};
    const double reach = std::sqrt(squaredReach);
    const auto first = static_cast<int>(std::ceil(center.x - reach));
    const auto last = static_cast<int>(std::floor(center.x + reach));
    // With radius 5 and centre 10, a row 3 away reaches 4 and spans 6 to 15, the end excluded. The
    // centre row reaches 15, but the square cuts that pixel off, so it spans 5 to 15.
    return {y, std::max({first, cell.x - radius, 0}),
            std::min({last + 1, cell.x + radius, pictureWidth})};
}

} // namespace dewdrop
