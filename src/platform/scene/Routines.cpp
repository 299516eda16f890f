/*
 * Runs coroutines, each as a stack of frames that moves on by one wait at a time. Start takes the
 * first step at once; after that ResumeAll resumes the living routines whose wait is due. A frame
 * suspends either by awaiting another routine, which pushes that one's frame, or by a Wait, which
 * is stored in RunningRoutine and ends the current run.
 */
#include "platform/scene/Routines.h"

namespace dewdrop {

struct RunningRoutine {
    Routine outermost; ///< Owns its frame, and through it those of the routines that it awaits.
    Ref<Component> host;
    // The count when the routine started. Comparing counts ends the routine even if its host went
    // off and on again between two checks.
    std::uint32_t hostDeactivations;
    std::vector<Routine::Frame> stack{}; ///< The innermost last.
    std::optional<Wait> wait{};
    std::int64_t waitFrame = 0;
    double waitTime = 0;
    bool stopped = false;

    bool IsAlive() const
    {
        // A free function has no self and passes. One destroyed self ends the whole stack,
        // including the outer routines that await it.
        const auto hasItsSelf = [](Routine::Frame frame) {
            return !frame.promise().self || *frame.promise().self;
        };
        return !stopped && !stack.empty() && host &&
               host->object().DeactivationCount() == hostDeactivations &&
               std::all_of(stack.begin(), stack.end(), hasItsSelf);
    }

    bool IsDue()
    {
        // Sixty sixtieths of a second must make a second, however they were rounded.
        constexpr double kRounding = 1e-6;
        const std::int64_t frames = FrameCount() - waitFrame;
        if (wait->kind == Wait::Kind::EndOfFrame)
            return true;
        if (wait->kind == Wait::Kind::Frames)
            return static_cast<double>(frames) >= wait->amount;
        // Even Seconds(0) lasts until the next frame, and a condition that await_ready has just
        // tested is not tested twice in one frame.
        if (frames == 0)
            return false;
        if (wait->kind == Wait::Kind::Seconds)
            return GameTime() - waitTime >= wait->amount - kRounding;

        std::optional<bool> holds;
        Guarded(host.get(), [&] { holds = wait->condition(); });
        stopped = stopped || !holds.has_value();
        return holds.value_or(false);
    }

    void Enter(Routine::Frame frame)
    {
        // Frames keep this plain pointer, so a RunningRoutine must not move once a frame has
        // entered.
        frame.promise().running = this;
        stack.push_back(frame);
    }

    void RunToNextWait()
    {
        wait.reset();
        // One turn resumes one frame: an awaited routine starts on the next turn, and a finished
        // one is popped so that its caller goes on.
        while (!wait && IsAlive()) {
            const Routine::Frame innermost = stack.back();
            innermost.resume();
            if (innermost.done())
                stack.pop_back();
        }
    }
};

RoutineHandle Routines::Start(Component& host, Routine routine)
{
    if (!Ref(&host) || !host.object().ActiveInTree() || !routine.frame)
        return {};
    const Routine::Frame frame = routine.frame;
    const auto started = std::make_shared<RunningRoutine>(
        RunningRoutine{std::move(routine), &host, host.object().DeactivationCount()});
    running.push_back(started);
    started->Enter(frame);
    started->RunToNextWait();
    return RoutineHandle(started);
}

void Routines::StopAllOn(const Component& host)
{
    for (const auto& routine : running)
        routine->stopped = routine->stopped || routine->host == &host;
}

void Routines::ResumeAll(bool endOfFrame)
{
    // Those started on the way have just taken their first step.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        RunningRoutine& routine = *running[i];
        if (routine.IsAlive() && (routine.wait->kind == Wait::Kind::EndOfFrame) == endOfFrame &&
            routine.IsDue())
            routine.RunToNextWait();
    }
    // Freeing a frame runs its locals' destructors, which may start routines of their own.
    const auto all = std::exchange(running, {});
    // The dead are freed when `all` goes out of scope. The survivors are back in `running` by
    // then, and new routines are added behind them.
    std::copy_if(all.begin(), all.end(), std::back_inserter(running),
                 [](const auto& routine) { return routine->IsAlive(); });
}

Routine::~Routine()
{
    if (frame)
        frame.destroy();
}

void Routine::await_suspend(Frame caller) const
{
    caller.promise().running->Enter(frame);
}

void Routine::promise_type::unhandled_exception()
{
    // Runs while the exception is being handled, which lets the bare throw below raise it again
    // inside Guarded. The flag keeps awaiting routines from going on as if this one had ended
    // normally.
    running->stopped = true;
    Guarded(self ? self->get() : running->host.get(), [] { throw; });
}

bool Wait::await_ready() const
{
    return (kind == Kind::Frames && amount <= 0) || (kind == Kind::Condition && condition());
}

void Wait::await_suspend(Routine::Frame frame)
{
    RunningRoutine& routine = *frame.promise().running;
    routine.wait = *this;
    routine.waitFrame = FrameCount();
    routine.waitTime = GameTime();
}

Wait Seconds(float seconds)
{
    return {Wait::Kind::Seconds, seconds, {}};
}

Wait Frames(int count)
{
    return {Wait::Kind::Frames, static_cast<double>(count), {}};
}

Wait NextFrame()
{
    return Frames(1);
}

Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition)
{
    return Until([condition = std::move(condition)] { return !condition(); });
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0, {}};
}

void RoutineHandle::Stop() const
{
    // Only a flag, since the routine may be the one that is running now; ResumeAll frees it later.
    if (const auto running = routine.lock())
        running->stopped = true;
}

bool RoutineHandle::IsRunning() const
{
    const auto running = routine.lock();
    return running && running->IsAlive();
}

} // namespace dewdrop
