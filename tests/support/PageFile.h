#pragma once

#include "platform/render/Texture.h"
#include "platform/render/atlas/AtlasFormat.h"

#include <zstd.h>

#include <array>
#include <fstream>

namespace dewdrop {

/// Writes an atlas page as the bake would, each of its levels in one colour throughout.
inline TexturePtr WritePageOfLevels(const std::filesystem::path& file, IVec2 size,
                                    const std::array<Color, kAtlasLevels>& colors)
{
    constexpr float kFull = 255;
    const auto byte = [](float channel) { return static_cast<char>(std::lround(channel * kFull)); };
    std::string texels;
    for (int level = 0; level < kAtlasLevels; ++level) {
        const Color color = colors.at(level);
        const std::array<char, kBytesPerTexel> texel{byte(color.r), byte(color.g), byte(color.b),
                                                     byte(color.a)};
        for (std::size_t at = 0; at < AtlasLevelBytes(size.x, size.y, level); at += kBytesPerTexel)
            texels.append(texel.data(), texel.size());
    }
    std::string packed(ZSTD_compressBound(texels.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), texels.data(), texels.size(), 1));
    std::ofstream(file, std::ios::binary) << packed;
    return Texture::ForAtlasPage(size, file);
}

/// Writes an atlas page of one colour throughout, in every level.
inline TexturePtr WriteOneColourPage(const std::filesystem::path& file, IVec2 size, Color color)
{
    std::array<Color, kAtlasLevels> colors;
    colors.fill(color);
    return WritePageOfLevels(file, size, colors);
}

} // namespace dewdrop
