#pragma once

#include "platform/app/Service.h"
#include "platform/scene/Routine.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

namespace dewdrop {

class Mailbox;

/// Lets one thing through a frame, such as a picture that each then sends to the graphics card.
class OneAFrame {
public:
    /// True the first time that it is asked in a frame.
    bool TakeTurn();

private:
    std::int64_t last = -1;
};

/// Work that would hold a frame up, such as decoding a picture from the data folder, done on a
/// thread of its own, one piece after another. A piece touches nothing of the app: it is given
/// what it needs, and what it makes is handed back on the main thread.
class Worker {
public:
    /// What a piece is told: the app is ending, so that a long one may give up.
    using Ending = std::stop_token;

    static Worker& Instance() { return Service<Worker>(); }

    Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Waits for the piece under way, if any, and drops the rest.
    ~Worker();

    /// Leaves what `work` makes in `result`, in a later frame; a failure of it leaves `T{}`, and
    /// is reported. Stopping the routine drops what is made, and the work too if it has not begun.
    template <class T>
    static Routine Run(std::function<T(const Ending&)> work, T* result);

private:
    /// Makes, on the worker, what is then run on the main thread.
    using Piece = std::function<std::function<void()>(const Ending&)>;
    struct Job {
        Piece piece;
        /// Gone when nobody waits for the piece any more.
        std::weak_ptr<void> wanted;
    };

    void Start(std::weak_ptr<void> wanted, Piece piece);
    void Serve(const std::stop_token& stop);
    /// Run on the main thread.
    static void ReportFailure(const std::string& why);
    static std::string Explain(const std::exception_ptr& failure);

    std::shared_ptr<Mailbox> mailbox;
    std::mutex mutex;
    std::condition_variable_any hasWork;
    std::deque<Job> jobs;
    // Last, so that it is stopped before the rest goes.
    std::jthread thread;
};

template <class T>
Routine Worker::Run(std::function<T(const Ending&)> work, T* result)
{
    const auto outcome = std::make_shared<std::optional<T>>();
    Instance().Start(
        outcome, [work = std::move(work), outcome = std::weak_ptr(outcome)](const Ending& ending) {
            T made{};
            std::string failure;
            try {
                made = work(ending);
            } catch (...) {
                failure = Explain(std::current_exception());
            }
            return std::function<void()>([made = std::move(made), failure, outcome]() mutable {
                const auto waiting = outcome.lock();
                if (!failure.empty())
                    ReportFailure(failure);
                if (waiting)
                    *waiting = std::move(made);
            });
        });
    co_await Until([&] { return outcome->has_value(); });
    *result = std::move(**outcome);
}

} // namespace dewdrop
