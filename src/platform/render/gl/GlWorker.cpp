/*
 * Runs queued jobs one after another on a thread whose EGL context shares objects with the
 * caller's. ForCurrentContext makes that context, starts the thread and blocks until Run reports
 * in `started` whether the context became current there. From then on Give and Run meet in `jobs`,
 * guarded by `mutex` and signalled through `changed`. The destructor asks for a stop and joins,
 * while Run empties the queue before it lets the context go.
 */
#include "platform/render/gl/GlWorker.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <pthread.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace dewdrop {

struct GlWorker::Context {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    Context(EGLDisplay display, EGLContext context) : display(display), context(context) {}
    ~Context() { eglDestroyContext(display, context); }
};

std::unique_ptr<GlWorker> GlWorker::ForCurrentContext()
{
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLContext shared = eglGetCurrentContext();
    if (display == EGL_NO_DISPLAY || shared == EGL_NO_CONTEXT)
        return nullptr;
    // Its thread has no surface to draw on, and needs none.
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!extensions ||
        std::string_view(extensions).find("EGL_KHR_surfaceless_context") == std::string_view::npos)
        return nullptr;
    EGLint id = 0;
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglQueryContext(display, shared, EGL_CONFIG_ID, &id))
        return nullptr;
    // Asking by the ID of the current context's config gets that same config back, so both
    // contexts are made with one config.
    const std::array<EGLint, 3> same{EGL_CONFIG_ID, id, EGL_NONE};
    if (!eglChooseConfig(display, same.data(), &config, 1, &found) || found == 0)
        return nullptr;
    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLContext context = eglCreateContext(display, config, shared, kVersion.data());
    if (context == EGL_NO_CONTEXT)
        return nullptr;
    std::unique_ptr<GlWorker> worker(new GlWorker(std::make_unique<Context>(display, context)));
    std::unique_lock lock(worker->mutex);
    worker->changed.wait(lock, [&] { return worker->started.has_value(); });
    if (!*worker->started) {
        lock.unlock();
        return nullptr;
    }
    return worker;
}

GlWorker::GlWorker(std::unique_ptr<Context> context)
    : context(std::move(context)), thread([this](const std::stop_token& stop) { Run(stop); })
{
}

GlWorker::~GlWorker()
{
    thread.request_stop();
    if (thread.joinable())
        thread.join();
}

void GlWorker::Give(std::function<void()> job, bool first)
{
    {
        const std::scoped_lock lock(mutex);
        if (first) {
            // The job being run keeps its slot at the front, so the insertion skips it as well as
            // those given first earlier. With one running, one given first and two others waiting,
            // the new job goes in at 1 + 1 = 2, ahead of those two.
            jobs.insert(jobs.begin() + (running ? 1 : 0) + ahead, std::move(job));
            ++ahead;
        } else {
            jobs.push_back(std::move(job));
        }
    }
    changed.notify_all();
}

int GlWorker::Pending() const
{
    const std::scoped_lock lock(mutex);
    return static_cast<int>(jobs.size());
}

void GlWorker::Run(const std::stop_token& stop)
{
    pthread_setname_np(pthread_self(), "gl worker");
    const bool current = eglMakeCurrent(context->display, EGL_NO_SURFACE, EGL_NO_SURFACE,
                                        context->context) == EGL_TRUE;
    std::unique_lock lock(mutex);
    started = current;
    changed.notify_all();
    if (!current)
        return;
    // Asked to stop, it still does what it was given.
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
        // The job is moved out, but its slot stays until it is done, so that Pending still counts
        // it. It runs unlocked, so a job may itself call Give.
        std::function<void()> job = std::move(jobs.front());
        running = true;
        ahead = std::max(ahead - 1, 0);
        lock.unlock();
        job();
        lock.lock();
        jobs.pop_front();
        running = false;
    }
    lock.unlock();
    eglMakeCurrent(context->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglReleaseThread();
}

} // namespace dewdrop
