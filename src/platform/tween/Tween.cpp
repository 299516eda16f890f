/*
 * Makes tweens, joins them into chains and steps them all once a frame. A shared list, or the
 * chain that took a tween over, owns its state; handles hold weak pointers, so a tween runs on
 * when its handle is dropped. Options and controls on a handle go through `With`, which passes
 * over a tween that has ended. Killing only sets a flag, and `AdvanceAll` removes dead states
 * after its loop.
 */
#include "platform/tween/Tween.h"

#include "platform/render/HeldUntilLoaded.h"
#include "platform/tween/TweenState.h"

namespace dewdrop {

namespace {

struct Tweens {
    std::vector<std::shared_ptr<TweenState>> all;
};

std::shared_ptr<TweenState> NewTween(Owner target)
{
    auto state = std::make_shared<TweenState>();
    state->target = target;
    return Service<Tweens>().all.emplace_back(std::move(state));
}

/// Whether what the tween moves is held back until its pictures are in: it then waits with it.
bool WaitsForPictures(const TweenState& tween)
{
    // A target that is gone gives null, and both casts then give null too, so the answer is no.
    const Entity* target = tween.target.get();
    if (const auto* component = dynamic_cast<const Component*>(target))
        return HeldUntilLoaded::IsHeld(component->object());
    const auto* object = dynamic_cast<const Object*>(target);
    return object && HeldUntilLoaded::IsHeld(*object);
}

} // namespace

template <class Change>
Tween Tween::With(Change change) const
{
    // A callback may destroy this handle on the way.
    const Tween self = *this;
    if (const auto tween = state.lock(); tween && tween->IsAlive())
        change(*tween);
    return self;
}

Tween Tween::Custom(Owner target, float seconds, std::function<Motion()> start)
{
    const auto tween = NewTween(target);
    tween->duration = std::max(seconds, 0.0f);
    tween->start = std::move(start);
    return Tween(tween);
}

Tween Tween::Sequence(Owner owner)
{
    // Leaving `start` empty is what marks a state as a chain. The default OutQuad would bend the
    // time of all links together, hence the linear ease.
    return Tween(NewTween(owner)).SetEase(Ease::Linear);
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const
{
    return With([&](TweenState& chain) {
        if (const auto link = tween.state.lock())
            chain.Insert(atSeconds, link);
    });
}

Tween Tween::Append(const Tween& next) const
{
    // The end of the chain must be noted before `Join` lengthens it. Appending 1 second and then 2
    // puts the second tween at 1 and makes the chain 3 long; a `Join` after that also starts at 1.
    return With([](TweenState& chain) { chain.lastAppendAt = chain.duration; }).Join(next);
}

Tween Tween::Join(const Tween& beside) const
{
    return With([&](TweenState& chain) { Insert(chain.lastAppendAt, beside); });
}

Tween Tween::AppendInterval(float seconds) const
{
    return With([seconds](TweenState& chain) {
        // A `Join` after the interval starts where the gap begins, an `Append` where it ends.
        chain.lastAppendAt = chain.duration;
        chain.duration += seconds;
    });
}

Tween Tween::AppendCallback(Owner owner, std::function<void()> action) const
{
    // An empty chain has no length, so it completes as soon as the outer chain reaches it, and
    // that runs the action. Playing backwards or jumping over it does not.
    return Append(Sequence(owner).OnComplete(owner, std::move(action)));
}

Tween Tween::SetEase(Ease ease) const
{
    return With([ease](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const
{
    return With([seconds](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    return With([=](TweenState& tween) {
        tween.loops = count < 0 ? kForever : std::max(count, 1);
        tween.loopType = type;
    });
}

Tween Tween::SetSpeedBased() const
{
    return With([](TweenState& tween) { tween.speedBased = true; });
}

Tween Tween::SetAutoKill(bool autoKill) const
{
    return With([autoKill](TweenState& tween) { tween.autoKill = autoKill; });
}

Tween Tween::OnStart(Owner owner, std::function<void()> action) const
{
    return With([&](TweenState& tween) { tween.onStart = {owner, std::move(action)}; });
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> action) const
{
    return With([&](TweenState& tween) { tween.onUpdate = {owner, std::move(action)}; });
}

Tween Tween::OnStepComplete(Owner owner, std::function<void()> action) const
{
    return With([&](TweenState& tween) { tween.onStepComplete = {owner, std::move(action)}; });
}

Tween Tween::OnComplete(Owner owner, std::function<void()> action) const
{
    return OnComplete({owner, std::move(action)});
}

Tween Tween::OnComplete(CallBack<> action) const
{
    return With([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

void Tween::Kill() const
{
    With([](TweenState& tween) { tween.killed = true; });
}

void Tween::Complete() const
{
    With([](TweenState& tween) {
        if (tween.loops != kForever)
            tween.Seek(std::numeric_limits<float>::max(), TweenState::Callbacks::Run);
    });
}

Tween Tween::Pause() const
{
    return With([](TweenState& tween) { tween.playing = false; });
}

Tween Tween::Play() const
{
    // A tween that has completed has nowhere to go forwards, but can still play backwards.
    return With([](TweenState& tween) { tween.playing = tween.backwards || !tween.completed; });
}

void Tween::PlayForward() const
{
    With([](TweenState& tween) { tween.backwards = false; }).Play();
}

void Tween::PlayBackwards() const
{
    With([](TweenState& tween) { tween.backwards = true; }).Play();
}

void Tween::Restart() const
{
    // Rewinding first clears `completed`, without which `Play` would refuse, and makes the delay
    // count again.
    Rewind();
    PlayForward();
}

void Tween::Rewind() const
{
    With([](TweenState& tween) { tween.Rewind(); });
}

Tween Tween::Goto(float seconds, bool andPlay) const
{
    return With([=](TweenState& tween) {
        // Counts the delay as served; otherwise the next step would go on waiting before it moves.
        tween.waited = tween.delay;
        tween.playing = andPlay;
        tween.Seek(seconds, TweenState::Callbacks::Skip);
    });
}

void Tween::KillAll(Owner target)
{
    for (const auto& tween : Service<Tweens>().all) {
        const auto component = tween->target.As<const Component>();
        if (tween->target == target || (component && target == &component->object()))
            tween->killed = true;
    }
}

bool Tween::IsActive() const
{
    const auto tween = state.lock();
    return tween && tween->IsAlive();
}

bool Tween::IsPlaying() const
{
    return IsActive() && state.lock()->playing;
}

Wait Tween::operator co_await() const
{
    return Until([self = *this] { return !self.IsActive() || self.state.lock()->completed; });
}

void Tween::AdvanceAll(float seconds)
{
    // A tween that a callback makes takes its first step in the next frame.
    auto& all = Service<Tweens>().all;
    const bool anyHeld = HeldUntilLoaded::AnyHoldingSince(0);
    // Goes by index up to the old count, because a callback that makes a tween grows the list and
    // may move its storage. The states stay where they are, so `tween` remains valid.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        TweenState& tween = *all[i];
        if (tween.IsAlive() && tween.playing && !tween.linked &&
            !(anyHeld && WaitsForPictures(tween)))
            tween.Advance(seconds);
    }
    // Linked tweens leave the list because their chain now holds and steps them.
    std::erase_if(all, [](const auto& tween) { return !tween->IsAlive() || tween->linked; });
}

} // namespace dewdrop
