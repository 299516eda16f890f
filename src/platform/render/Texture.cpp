/*
 * Makes textures, edits their texels and tracks which rows have changed. Edits alter `bytes`
 * alone; `ApplyRows` widens a pending range of rows, and `TakeAppliedRows` hands that range over
 * and empties it. An atlas page has no bytes, so reads and writes of its pixels fall through
 * `Holds`.
 */
#include "platform/render/Texture.h"

#include "platform/render/atlas/AtlasFormat.h"

#include <array>
#include <utility>

namespace dewdrop {

namespace {

constexpr float kFullChannel = 255;

std::array<std::uint8_t, kBytesPerTexel> ToBytes(Color color)
{
    const auto byte = [](float channel) {
        // Rounds to the nearest, so 0.5 becomes 127.5 and then 128. Clamping first keeps the
        // result within a byte.
        return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * kFullChannel));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

TexturePtr Texture::Create(int width, int height, Color fill)
{
    auto texture = std::make_shared<Texture>(glm::clamp(IVec2(width, height), 1, kLargestSide));
    texture->bytes.resize(AtlasLevelBytes(texture->Width(), texture->Height(), 0));
    // The resize has already zeroed the bytes, so a clear picture needs no fill.
    if (fill != kClear)
        texture->Fill(fill);
    return texture;
}

TexturePtr Texture::ForAtlasPage(IVec2 size, std::filesystem::path file)
{
    auto texture = std::make_shared<Texture>(size);
    texture->pageFile = std::move(file);
    texture->filterMode = FilterMode::Trilinear;
    return texture;
}

bool Texture::Holds(int x, int y) const
{
    return x >= 0 && y >= 0 && x < size.x && y < size.y && !IsAtlasPage();
}

Color Texture::GetPixel(int x, int y) const
{
    if (!Holds(x, y))
        return kClear;
    const std::uint8_t* texel = &bytes[std::size_t(y * size.x + x) * kBytesPerTexel];
    return {texel[0] / kFullChannel, texel[1] / kFullChannel, texel[2] / kFullChannel,
            texel[3] / kFullChannel};
}

void Texture::SetPixel(int x, int y, Color color)
{
    if (Holds(x, y))
        std::ranges::copy(ToBytes(color), &bytes[std::size_t(y * size.x + x) * kBytesPerTexel]);
}

void Texture::Fill(Color color)
{
    const auto texel = ToBytes(color);
    for (std::size_t i = 0; i < bytes.size(); i += kBytesPerTexel)
        std::ranges::copy(texel, &bytes[i]);
}

void Texture::ApplyRows(int low, int high)
{
    // Rows 2 to 3 and then 8 to 9 leave 2 to 9 pending, the gap included.
    appliedLow = std::min(appliedLow, std::max(low, 0));
    appliedHigh = std::max(appliedHigh, std::min(high, size.y - 1));
}

std::pair<int, int> Texture::TakeAppliedRows()
{
    const int low = std::exchange(appliedLow, kLargestSide);
    const int high = std::exchange(appliedHigh, -1);
    // With nothing applied, low is 4096 and high is -1, so the count is held at 0.
    return {low, std::max(0, high - low + 1)};
}

} // namespace dewdrop
