#include "services/promo/data/IconDecoder.h"

#include "platform/app/MainThread.h"
#include "platform/app/Time.h"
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

} // namespace

IconDecoder::IconDecoder()
    : mailbox(Mailbox::OfApp()), worker([this](const std::stop_token& stop) { Run(stop); })
{
}

IconDecoder::~IconDecoder() = default;

Routine IconDecoder::Decode(std::string bytes, Sprite* icon)
{
    *icon = {};
    if (bytes.empty())
        co_return;
    IconDecoder& decoder = Instance();
    const auto outcome = std::make_shared<Outcome>();
    {
        const std::scoped_lock lock(decoder.mutex);
        decoder.jobs.push_back({std::move(bytes), outcome});
    }
    decoder.hasWork.notify_one();
    co_await Until([&] { return outcome->done && (!outcome->texture || decoder.TakeTurn()); });
    *icon = Sprite::FromTexture(outcome->texture);
}

void IconDecoder::Run(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    while (hasWork.wait(lock, stop, [this] { return !jobs.empty(); })) {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        if (!job.outcome.expired()) {
            TexturePtr texture = Texture::Decode(job.bytes, WebIcon::kLargestSide);
            while (texture && std::max(texture->Width(), texture->Height()) > kLargestShownSide)
                texture = Halved(*texture);
            mailbox->Post([outcome = std::move(job.outcome), texture = std::move(texture)] {
                if (const auto waiting = outcome.lock()) {
                    waiting->texture = texture;
                    waiting->done = true;
                }
            });
        }
        lock.lock();
    }
}

bool IconDecoder::TakeTurn()
{
    if (lastHandOver == FrameCount())
        return false;
    lastHandOver = FrameCount();
    return true;
}

} // namespace dewdrop
