#pragma once

#include "platform/render/Texture.h"
#include "platform/render/atlas/AtlasFormat.h"

#include <zstd.h>

#include <fstream>

namespace dewdrop {

/// Writes an atlas page of one colour throughout, in every level, as the bake would.
inline TexturePtr WriteOneColourPage(const std::filesystem::path& file, IVec2 size, Color color)
{
    constexpr float kFull = 255;
    const auto byte = [](float channel) { return static_cast<char>(std::lround(channel * kFull)); };
    const std::array<char, kBytesPerTexel> texel{byte(color.r), byte(color.g), byte(color.b),
                                                 byte(color.a)};
    std::string texels(AtlasPageBytes(size.x, size.y), '\0');
    for (std::size_t at = 0; at < texels.size(); at += kBytesPerTexel)
        std::ranges::copy(texel, &texels[at]);
    std::string packed(ZSTD_compressBound(texels.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), texels.data(), texels.size(), 1));
    std::ofstream(file, std::ios::binary) << packed;
    return Texture::ForAtlasPage(size, file);
}

} // namespace dewdrop
