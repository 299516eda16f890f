/*
 * Turns passing time into progress, for a single motion or a chain. `Advance` uses up the delay
 * and calls `Seek`, which starts the tween on first use and finds the pass and the share of it.
 * `ShowPass` eases that share and applies the motion, or moves the links, which are sought in the
 * same way, so chains can nest. A callback may kill the tween, so `IsAlive` is asked again after
 * one has run.
 */
#include "platform/tween/TweenState.h"

#include <limits>

namespace dewdrop {

namespace {

/// Thirty sixtieths must end a tween of half a second, however they were rounded.
constexpr double kRounding = 1e-5;

float LengthInChain(const TweenState& tween)
{
    return tween.duration * static_cast<float>(std::max(tween.loops, 1));
}

} // namespace

double TweenState::Length() const
{
    return loops == kForever ? std::numeric_limits<double>::infinity() : double{duration} * loops;
}

void TweenState::Insert(float at, const std::shared_ptr<TweenState>& tween)
{
    tween->linked = true;
    // The delay becomes part of the place in the chain: at 1 with a delay of 0.5 starts at 1.5.
    at += std::exchange(tween->delay, 0.0f);
    const auto later =
        std::find_if(links.begin(), links.end(), [at](const Link& link) { return link.at > at; });
    links.insert(later, {at, tween});
    duration = std::max(duration, at + LengthInChain(*tween));
}

void TweenState::Advance(float seconds)
{
    if (!backwards && waited < delay) {
        waited += seconds;
        if (waited < delay)
            return;
        // What is left of the step goes into the motion: with a delay of 1, 0.9 waited and a step
        // of 0.25, that is 0.15.
        seconds = waited - delay;
    }
    Seek(elapsed + (backwards ? -seconds : seconds), Callbacks::Run);
    if (backwards && elapsed == 0)
        playing = false;
}

void TweenState::Rewind()
{
    if (started) {
        Seek(0, Callbacks::Skip);
        MoveLinksTo(kBeforeStart, Callbacks::Skip);
    }
    waited = 0;
    playing = false;
}

void TweenState::Start(Callbacks callbacks)
{
    started = true;
    if (callbacks == Callbacks::Run)
        onStart();
    if (!start || !IsAlive())
        return;
    Guarded(target.get(), [this] { motion = start(); });
    // Until now `duration` held the speed: 300 units at 150 a second become 2 seconds.
    if (speedBased)
        duration = duration > 0 ? motion.distance / duration : 0;
}

void TweenState::Seek(double time, Callbacks callbacks)
{
    if (!started && IsAlive())
        Start(callbacks);
    if (!IsAlive())
        return;

    const bool atEnd = time >= Length() - kRounding;
    elapsed = atEnd ? Length() : std::max(time, 0.0);
    std::int64_t newPass = duration > 0 ? static_cast<std::int64_t>(elapsed / duration) : 0;
    float share = duration > 0 ? float(elapsed / duration - static_cast<double>(newPass)) : 1;
    // With 3 passes of 2 seconds, time 6 would be the start of a fourth; it has to show as the end
    // of pass 2, counted from 0.
    if (atEnd) {
        newPass = std::max(loops - 1, 0);
        share = 1;
    }

    const bool passEnded = newPass > pass;
    if (passEnded && !start) {
        // Finishes the old pass first, so that links near its end still reach their end values and
        // run their callbacks.
        ShowPass(pass, 1, callbacks);
        if (loopType == LoopType::Restart)
            MoveLinksTo(kBeforeStart, Callbacks::Skip);
    }
    pass = newPass;
    ShowPass(pass, share, callbacks);

    const bool justCompleted = !std::exchange(completed, atEnd) && atEnd;
    if (callbacks == Callbacks::Skip) {
        // A jump to the end leaves the completion to the next step.
        completed = false;
        return;
    }
    if (IsAlive())
        onUpdate();
    if (IsAlive() && (passEnded || justCompleted))
        onStepComplete();
    // `completed` is asked again because a callback above may have rewound the tween.
    if (IsAlive() && justCompleted && completed) {
        playing = false;
        killed = autoKill && !linked;
        onComplete();
    }
}

void TweenState::ShowPass(std::int64_t index, float share, Callbacks callbacks)
{
    const bool returning = loopType == LoopType::Yoyo && index % 2 == 1;
    const float progress = Eased(ease, returning ? 1 - share : share);
    if (!start)
        MoveLinksTo(progress * duration, callbacks);
    else if (motion.apply)
        Guarded(target.get(), [&] { motion.apply(progress); });
}

void TweenState::MoveLinksTo(float time, Callbacks callbacks)
{
    const float before = std::exchange(linkTime, time);
    const bool forwards = time >= before;
    for (std::size_t i = 0; i < links.size() && IsAlive(); ++i) {
        // Backwards the last link goes first, so where links share a property the earliest has the
        // final word.
        const Link link = links[forwards ? i : links.size() - 1 - i];
        const float end = link.at + LengthInChain(*link.tween);
        if (link.at > std::max(before, time) || end < std::min(before, time) ||
            (forwards && end <= before))
            continue;
        link.tween->completed = false;
        link.tween->Seek(std::min(time, end) - link.at, forwards ? callbacks : Callbacks::Skip);
    }
}

} // namespace dewdrop
