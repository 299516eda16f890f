#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace dewdrop {

/// A thread with a GL context of its own, which shares its textures with the context that was
/// current where it was made. What it is given runs there in turn, finished before the next starts,
/// so that making, filling and freeing large textures costs the frame nothing.
///
/// A texture that a job fills is the job's alone until the job is done: the frame may draw it only
/// after that, binding it afresh.
class GlWorker {
public:
    /// One beside the calling thread's current EGL context; null where there is none, or it cannot
    /// share.
    static std::unique_ptr<GlWorker> ForCurrentContext();

    GlWorker(const GlWorker&) = delete;
    GlWorker& operator=(const GlWorker&) = delete;
    /// Finishes what it was given, then lets its context go.
    ~GlWorker();

    /// Runs after all that was given before; or, `first`, after what it is on and what was given
    /// first before.
    void Give(std::function<void()> job, bool first = false);
    /// The jobs given that are not yet done.
    int Pending() const;

private:
    struct Context;

    explicit GlWorker(std::unique_ptr<Context> context);
    void Run(const std::stop_token& stop);

    std::unique_ptr<Context> context;
    mutable std::mutex mutex;
    mutable std::condition_variable_any changed;
    std::deque<std::function<void()>> jobs;
    /// Whether the first of `jobs` is the one being run.
    bool running = false;
    /// How many of those waiting were given first.
    int ahead = 0;
    /// Whether the thread took up its context.
    std::optional<bool> started;
    // Last, so that it is stopped before the rest goes.
    std::jthread thread;
};

} // namespace dewdrop
