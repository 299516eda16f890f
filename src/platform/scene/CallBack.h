#pragma once

#include "platform/scene/Ref.h"

#include <exception>
#include <functional>
#include <utility>

namespace dewdrop {

/// Whose callback, tween or listener something is. It never runs once its owner is gone.
using Owner = Ref<const Entity>;

/// An owner that lasts as long as the app, for a callback that captures only values and `Ref`s.
Owner AppOwner();

namespace detail {
void ReportAbandoned(const std::exception& failure, const Entity* owner);
}

/// Runs game code for the engine. A failure ends that call alone and is reported.
template <class Function>
void Guarded(const Entity* owner, Function&& function)
{
    try {
        function();
    } catch (const std::exception& failure) {
        detail::ReportAbandoned(failure, owner);
    }
}

/// A function with an owner: `{this, [this] { ... }}` or `{this, &Egg::Crack}`.
/// Calling one that is empty or whose owner is gone does nothing.
template <class... Args>
class CallBack {
public:
    CallBack() = default;
    CallBack(std::nullptr_t) {}
    CallBack(Owner owner, std::function<void(Args...)> function)
        : owner(owner), function(std::move(function))
    {
    }
    template <class Self, class Class, class Result, class... Params>
    CallBack(Self* self, Result (Class::*method)(Params...))
        : CallBack(self, [self, method](Args... args) { (self->*method)(args...); })
    {
    }

    explicit operator bool() const { return function && owner; }
    Owner GetOwner() const { return owner; }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        // The call may replace or destroy this very callback.
        const auto running = function;
        Guarded(owner.get(), [&] { running(args...); });
    }

private:
    Owner owner;
    std::function<void(Args...)> function;
};

} // namespace dewdrop
