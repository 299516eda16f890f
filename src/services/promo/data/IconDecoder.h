#pragma once

#include "platform/app/Service.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Routine.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace dewdrop {

class Mailbox;

/// Decodes pictures from outside on a thread of its own, so that no frame waits for one, and brings
/// them down to the size that a cell can show. It hands over at most one a frame, since each then
/// has to reach the graphics card.
class IconDecoder {
public:
    static IconDecoder& Instance() { return Service<IconDecoder>(); }

    IconDecoder();
    IconDecoder(const IconDecoder&) = delete;
    IconDecoder& operator=(const IconDecoder&) = delete;
    /// Waits for the picture that is being decoded, if any, and drops the rest.
    ~IconDecoder();

    /// Leaves the picture in `icon`, in a later frame; or nothing when the bytes are no picture, or
    /// too large a one for the network. Stopping the routine drops its picture.
    static Routine Decode(std::string bytes, Sprite* icon);

private:
    struct Outcome {
        TexturePtr texture;
        bool done = false;
    };
    struct Job {
        std::string bytes;
        std::weak_ptr<Outcome> outcome;
    };

    void Run(const std::stop_token& stop);
    /// True once a frame.
    bool TakeTurn();

    std::shared_ptr<Mailbox> mailbox;
    std::int64_t lastHandOver = -1;

    std::mutex mutex;
    std::condition_variable_any hasWork;
    std::deque<Job> jobs;
    // Last, so that it is stopped before the rest goes.
    std::jthread worker;
};

} // namespace dewdrop
