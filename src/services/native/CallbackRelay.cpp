/*
 * Passes a callback and its number through one locked slot, which the proxy or InvokeCallback
 * fills and Tick empties.
 */
#include "services/native/CallbackRelay.h"

namespace dewdrop {

Ref<CallbackRelay> CallbackRelay::Create(std::string name)
{
    const Ref<Object> holder = Object::Create(std::move(name));
    holder->KeepAcrossScenes();
    return holder->Add<CallbackRelay>();
}

void CallbackRelay::Expect(CallBack<int> handler)
{
    const std::scoped_lock lock(slot->mutex);
    slot->expected = std::move(handler);
}

JavaRef CallbackRelay::MakeProxy(std::string interfaceName, std::string method) const
{
    const auto hand = [slot = slot](const JavaArgs& args) {
        const std::scoped_lock lock(slot->mutex);
        // The handler is copied when the call arrives, so a later Expect does not change a call
        // that is already waiting.
        slot->pending = Call{slot->expected, args.empty() ? 0 : std::get<int>(args.front())};
    };
    return std::make_shared<JavaProxy>(std::move(interfaceName), std::move(method), hand);
}

void CallbackRelay::InvokeCallback(CallBack<int> callback, int index)
{
    const std::scoped_lock lock(slot->mutex);
    slot->pending = Call{std::move(callback), index};
}

void CallbackRelay::Tick()
{
    std::unique_lock lock(slot->mutex);
    const std::optional<Call> call = std::exchange(slot->pending, std::nullopt);
    // The lock is released before the callback runs, because the callback may itself call Expect
    // or InvokeCallback, which take the same mutex and would deadlock.
    lock.unlock();
    if (call)
        call->callback(call->index);
}

} // namespace dewdrop
