#include "services/promo/data/IconDecoder.h"

#include "platform/app/MainThread.h"
#include "platform/app/Time.h"
#include "services/promo/data/WebIcon.h"

namespace dewdrop {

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
