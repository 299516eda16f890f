#pragma once

#include "platform/scene/CallBack.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace dewdrop {

/// Work for the main thread, which any thread may leave here. The app runs it in its order of
/// arrival, before each frame's `Begin`s. What arrives after the app has ended is never run.
class Mailbox {
public:
    /// The running app's. Ask for it on the main thread, and hand the pointer on.
    static std::shared_ptr<Mailbox> OfApp();

    void Post(std::function<void()> work);
    void RunAll();

private:
    void Close();
    std::vector<std::function<void()>> TakeAll();

    std::mutex mutex;
    bool open = true;
    std::vector<std::function<void()>> posted;
};

/// A function for a native service to call on any thread. `callback` hears of it on the main one.
template <class... Args>
std::function<void(Args...)> OnMainThread(CallBack<Args...> callback)
{
    return [mailbox = Mailbox::OfApp(), callback](Args... args) {
        mailbox->Post([callback, args...] { callback(args...); });
    };
}

} // namespace dewdrop
