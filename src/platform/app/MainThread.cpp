/*
 * Carries functions to the main thread in a queue behind a mutex, which closes for good when the
 * app's services go.
 */
#include "platform/app/MainThread.h"

#include "platform/app/Service.h"

namespace dewdrop {

std::shared_ptr<Mailbox> Mailbox::OfApp()
{
    struct Own {
        // What is still posted may hold the mailbox itself.
        ~Own() { mailbox->Close(); }
        std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    };
    return Service<Own>().mailbox;
}

void Mailbox::Post(std::function<void()> work)
{
    const std::scoped_lock lock(mutex);
    if (open)
        posted.push_back(std::move(work));
}

void Mailbox::RunAll()
{
    // The batch is taken under the lock but run without it, so work may itself post; that waits
    // for the next `RunAll`.
    for (const auto& work : TakeAll())
        work();
}

void Mailbox::Close()
{
    const std::scoped_lock lock(mutex);
    open = false;
    posted.clear();
}

std::vector<std::function<void()>> Mailbox::TakeAll()
{
    const std::scoped_lock lock(mutex);
    return std::exchange(posted, {});
}

} // namespace dewdrop
