#pragma once

#include "platform/scene/CallBack.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace dewdrop {

/// Names one subscription, so that a lambda can be removed again.
enum class ListenerId : std::uint32_t { none };

/// A list of handlers, called in the order in which they were added. A raise calls the list as it
/// stood when the raise began. A handler leaves by itself when its owner is destroyed.
template <class... Args>
class Event {
public:
    ListenerId Add(CallBack<Args...> handler) { return Append(std::move(handler), {}); }
    ListenerId Add(Owner owner, std::function<void(Args...)> handler)
    {
        return Add({owner, std::move(handler)});
    }
    template <class Self, class Method>
        requires std::is_member_function_pointer_v<Method>
    ListenerId Add(Self* self, Method method)
    {
        return Append({self, method}, KeyOf(method));
    }

    void Remove(ListenerId id)
    {
        std::erase_if(listeners, [id](const Listener& listener) { return listener.id == id; });
    }
    /// Removes the most recent subscription of that method on that object.
    template <class Self, class Method>
    void Remove(Self* self, Method method)
    {
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
            if (it->handler.GetOwner() == Owner(self) && it->method == KeyOf(method))
                return Remove(it->id);
        }
    }
    void RemoveAll(Owner owner)
    {
        std::erase_if(listeners, [&](const Listener& l) { return l.handler.GetOwner() == owner; });
    }
    void Clear() { listeners.clear(); }
    bool Empty() const { return listeners.empty(); }

    /// Raises the event.
    void operator()(Args... args) const
    {
        for (const Listener& listener : std::vector(listeners))
            listener.handler(args...);
    }

private:
    using MethodKey = std::array<std::uintptr_t, 2>;

    struct Listener {
        CallBack<Args...> handler;
        MethodKey method;
        ListenerId id;
    };

    template <class Method>
    static MethodKey KeyOf(Method method)
    {
        static_assert(sizeof method <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), static_cast<const void*>(&method), sizeof method);
        return key;
    }

    ListenerId Append(CallBack<Args...> handler, MethodKey method)
    {
        RemoveAll(nullptr); // those whose owner is gone
        listeners.push_back({std::move(handler), method, ListenerId{++lastId}});
        return listeners.back().id;
    }

    std::vector<Listener> listeners;
    std::uint32_t lastId = 0;
};

} // namespace dewdrop
