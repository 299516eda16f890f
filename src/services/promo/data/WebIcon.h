#pragma once

#include "platform/net/HttpClient.h"
#include "platform/render/Sprite.h"

/// What a picture from the network is allowed.
namespace dewdrop::WebIcon {

inline constexpr HttpLimits kLimits{.bytes = std::size_t{2} * 1024 * 1024};
inline constexpr int kLargestSide = 1024;

/// Empty when the bytes are no picture, or too large a one.
inline Sprite Decode(std::string_view bytes)
{
    const TexturePtr texture = Texture::Decode(bytes, kLargestSide);
    return texture ? Sprite::FromTexture(texture) : Sprite();
}

} // namespace dewdrop::WebIcon
