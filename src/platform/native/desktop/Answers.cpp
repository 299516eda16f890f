/*
 * Runs callbacks at once on the caller's thread, or queues them for one worker thread that takes
 * them first in, first out.
 */
#include "platform/native/desktop/Answers.h"

#include "platform/app/Service.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace dewdrop {

namespace {

class Worker {
public:
    void Add(std::function<void()> job)
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
        hasWork.notify_one();
    }

private:
    void Run(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex);
        // After a stop request this still returns true while jobs remain, so the queue is emptied
        // before the thread ends.
        while (hasWork.wait(lock, stop, [this] { return !jobs.empty(); })) {
            const auto job = std::move(jobs.front());
            jobs.pop_front();
            // The lock is released while the job runs, because a job that calls Answer again would
            // otherwise deadlock in Add.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any hasWork;
    std::deque<std::function<void()>> jobs;
    // Declared last: the thread starts when the other members exist, and is stopped and joined
    // before they are destroyed.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

} // namespace

void Answer(std::function<void()> callback)
{
    if (Settings::Get("answerFromThread").AsBool())
        Service<Worker>().Add(std::move(callback));
    else
        callback();
}

} // namespace dewdrop
