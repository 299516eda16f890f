/*
 * Runs queued jobs one after another on a single thread, and posts the function that each returns
 * to the mailbox, to be run on the main thread. `Start` fills the queue and `Serve` empties it,
 * both under one mutex.
 */
#include "platform/app/Worker.h"

#include "platform/app/Log.h"
#include "platform/app/MainThread.h"
#include "platform/app/Time.h"

#include <utility>

namespace dewdrop {

bool OneAFrame::TakeTurn()
{
    // With `last` at 4 in frame 5, the first call compares 4 with 5 and is true; the second
    // compares 5 with 5.
    return std::exchange(last, FrameCount()) != FrameCount();
}

Worker::Worker()
    : mailbox(Mailbox::OfApp()), thread([this](const std::stop_token& stop) { Serve(stop); })
{
}

Worker::~Worker() = default;

void Worker::Start(std::weak_ptr<void> wanted, Piece piece)
{
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back({std::move(piece), std::move(wanted)});
    }
    hasWork.notify_one();
}

void Worker::Serve(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    while (hasWork.wait(lock, stop, [this] { return !jobs.empty(); })) {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // Unlocked while the piece runs, so that `Start` can add jobs meanwhile.
        lock.unlock();
        if (!job.wanted.expired())
            mailbox->Post(job.piece(stop));
        // Destroys what the piece captured before the mutex is held again.
        job = {};
        lock.lock();
    }
}

void Worker::ReportFailure(const std::string& why)
{
    ReportErrorText(fmt::format("work off the main thread failed: {}", why));
}

std::string Worker::Explain(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown exception";
    }
}

} // namespace dewdrop
