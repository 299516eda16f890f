#pragma once

#include "platform/scene/CallBack.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

namespace dewdrop {

struct RunningRoutine;
struct Wait;

/// A function that can wait: `co_await Seconds(1.5f)`, or `co_await` another routine.
/// It does nothing until it is given to `Component::StartRoutine`.
///
/// Write one as a member or a free function, never as a capturing lambda, and take parameters by
/// value. A member routine ends when its `this` is destroyed, wherever it is hosted.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        template <std::derived_from<Entity> Self, class... Args>
        promise_type(Self& object, Args&...) : self(Owner(object))
        {
        }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::optional<Owner> self;
        RunningRoutine* running = nullptr;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it to its end as a part of the waiting one.
    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend class Routines;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { Frames, Seconds, Condition, EndOfFrame };

    Kind kind = Kind::Frames;
    double amount = 0;
    std::function<bool()> condition;

    bool await_ready() const;
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

/// Lasts at least until the next frame.
Wait Seconds(float seconds);
/// Zero or fewer do not wait at all.
Wait Frames(int count);
Wait NextFrame();
/// The condition is tested at once, and then once a frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);
/// Resumes once this frame has been drawn.
Wait EndOfFrame();

/// Names a started routine. Stopping one that has ended, or an empty handle, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    /// A routine that stops itself runs on up to its next wait.
    void Stop() const;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<RunningRoutine> routine;
};

} // namespace dewdrop
