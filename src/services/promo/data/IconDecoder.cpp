#include "services/promo/data/IconDecoder.h"

#include "platform/app/Service.h"
#include "platform/app/Worker.h"
#include "platform/render/atlas/AtlasFormat.h"
#include "services/promo/data/WebIcon.h"

#include <array>

namespace dewdrop {

namespace {

/// No cell shows an icon larger than this, even on the sharpest tablet. A larger one is halved
/// until it fits, which saves memory and time on its way to the graphics card.
constexpr int kLargestShownSide = 512;
constexpr int kColourChannels = 3;

/// Each texel is the mean of four, weighted by their alpha so that clear ones lend no colour.
TexturePtr Halved(const Texture& picture)
{
    const IVec2 size = picture.Size();
    const TexturePtr half = Texture::Create((size.x + 1) / 2, (size.y + 1) / 2);
    const auto texel = [&](int x, int y) {
        const auto offset =
            (std::size_t(std::min(y, size.y - 1)) * size.x + std::min(x, size.x - 1));
        return &picture.Bytes()[offset * kBytesPerTexel];
    };
    std::uint8_t* out = half->Bytes().data();
    for (int y = 0; y < half->Height(); ++y) {
        for (int x = 0; x < half->Width(); ++x, out += kBytesPerTexel) {
            unsigned alpha = 0;
            std::array<unsigned, kColourChannels> colour{};
            for (const auto* in : {texel(2 * x, 2 * y), texel(2 * x + 1, 2 * y),
                                   texel(2 * x, 2 * y + 1), texel(2 * x + 1, 2 * y + 1)}) {
                alpha += in[kColourChannels];
                for (int channel = 0; channel < kColourChannels; ++channel)
                    colour[channel] += in[channel] * in[kColourChannels];
            }
            for (int channel = 0; channel < kColourChannels; ++channel)
                out[channel] =
                    static_cast<std::uint8_t>(alpha ? (colour[channel] + alpha / 2) / alpha : 0);
            out[kColourChannels] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    }
    half->filterMode = picture.filterMode;
    return half;
}

/// The icons handed over, one a frame.
struct HandOver {
    OneAFrame turns;
};

} // namespace

Routine IconDecoder::Decode(std::string bytes, Sprite* icon)
{
    *icon = {};
    if (bytes.empty())
        co_return;
    TexturePtr texture;
    co_await Worker::Run<TexturePtr>(
        [bytes = std::move(bytes)](const Worker::Ending&) {
            TexturePtr decoded = Texture::Decode(bytes, WebIcon::kLargestSide);
            while (decoded && std::max(decoded->Width(), decoded->Height()) > kLargestShownSide)
                decoded = Halved(*decoded);
            return decoded;
        },
        &texture);
    if (texture)
        co_await Until([] { return Service<HandOver>().turns.TakeTurn(); });
    *icon = Sprite::FromTexture(texture);
}

} // namespace dewdrop
