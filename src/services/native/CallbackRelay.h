#pragma once

#include "platform/native/JavaBridge.h"
#include "platform/scene/Component.h"

#include <mutex>
#include <optional>

namespace dewdrop {

/// Carries one native callback over to the main thread. A second one before the next frame takes
/// the place of the first.
class CallbackRelay final : public Component {
public:
    /// On a new object that lasts for the run.
    static Ref<CallbackRelay> Create(std::string name);

    /// Sets what the proxy's next calls lead to. It gets their whole-number argument, or 0.
    void Expect(CallBack<int> handler);
    /// Our side of a Java interface, for any thread to call.
    JavaRef MakeProxy(std::string interfaceName, std::string method) const;
    /// The same hand-over for a direct caller.
    void InvokeCallback(CallBack<int> callback, int index);

    void Tick() override;

private:
    struct Call {
        CallBack<int> callback;
        int index = 0;
    };
    /// Shared with the proxy, which may be called after the app has ended.
    struct Slot {
        std::mutex mutex;
        CallBack<int> expected;
        std::optional<Call> pending;
    };

    std::shared_ptr<Slot> slot = std::make_shared<Slot>();
};

} // namespace dewdrop
