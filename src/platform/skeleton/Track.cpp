/*
 * Runs one track: the current entry, those it is still mixing from and a queue of entries to come.
 * Advance moves time on, raises events and completion, then may begin the next entry; Apply only
 * reads, so posing can be skipped or repeated freely. Entries are chained through `mixingFrom`,
 * newest first. Callbacks may change the track, so Advance holds its entry and checks that it is
 * still current.
 */
#include "platform/skeleton/Track.h"

namespace dewdrop {

namespace {

/// Sixty sixtieths must end an animation of one second, however they were rounded.
constexpr float kRounding = 1e-4f;

} // namespace

float TrackEntry::AnimationTime() const
{
    // At 5 seconds, an animation of 2 shows 1 if it loops and otherwise holds at 2. `trackTime`
    // itself runs on, as completions and delays are counted from it.
    return loop && Duration() > 0 ? std::fmod(trackTime, Duration())
                                  : std::min(trackTime, Duration());
}

void TrackEntry::ApplyAlone(const Rig& rig, RigPose& pose) const
{
    if (!animation)
        return;
    const float time = AnimationTime();
    for (const auto& [bone, keys] : animation->bones)
        keys.Apply(time, rig.bones[bone].rest, pose.bones[bone]);
    for (const Rig::SlotKeys& keys : animation->slots) {
        RigPose::Slot& slot = pose.slots[keys.slot];
        slot.alpha = Sample(keys.alpha, time, slot.alpha);
        // Before its first key a track leaves what lower tracks set.
        if (keys.attachment && time >= keys.attachment.keys.front().time)
            slot.attachment = &keys.attachment.KeyAt(time).value;
        if (keys.order && time >= keys.order.keys.front().time)
            slot.order = keys.order.KeyAt(time).value;
    }
}

void TrackEntry::Apply(const Rig& rig, RigPose& pose) const
{
    // Also keeps a zero `mixDuration` out of the division below.
    if (!mixingFrom || mixTime >= mixDuration)
        return ApplyAlone(rig, pose);
    RigPose before = pose;
    mixingFrom->Apply(rig, before);
    ApplyAlone(rig, pose);
    const float share = mixTime / mixDuration;
    for (std::size_t i = 0; i < pose.bones.size(); ++i)
        pose.bones[i] = Lerp(before.bones[i], pose.bones[i], share);
    // Only alpha is blended; attachment and order switch to the new entry's at once.
    for (std::size_t i = 0; i < pose.slots.size(); ++i)
        pose.slots[i].alpha = Lerp(before.slots[i].alpha, pose.slots[i].alpha, share);
}

void TrackEntry::AdvanceMix(float seconds)
{
    trackTime += seconds * timeScale;
    // Not scaled by `timeScale`, so a slowed animation still fades in on time.
    mixTime += seconds;
    if (mixTime >= mixDuration)
        mixingFrom.reset();
    else if (mixingFrom)
        mixingFrom->AdvanceMix(seconds);
}

Ref<TrackEntry> Track::Set(std::shared_ptr<TrackEntry> entry)
{
    queue.clear();
    Begin(std::move(entry));
    return Current();
}

Ref<TrackEntry> Track::Queue(std::shared_ptr<TrackEntry> entry, float delay)
{
    // Even on an idle track it waits for the next step, so that its start can be listened to.
    entry->delay = delay;
    // Makes the new entry wait for the end of the present round: queued at 3.4 behind a loop of 1
    // second, it starts at about 4, not at the next step.
    if (current && current->loop && queue.empty())
        current->completedAt = 0;
    return queue.emplace_back(std::move(entry)).get();
}

void Track::Clear()
{
    queue.clear();
    current.reset();
}

void Track::Begin(std::shared_ptr<TrackEntry> entry)
{
    // An entry that was never shown has nothing to mix from.
    entry->mixingFrom = current && current->mixTime == 0 ? current->mixingFrom : current;
    current = std::move(entry);
}

void Track::Advance(float seconds)
{
    if (const auto entry = current) {
        const float before = entry->trackTime;
        entry->AdvanceMix(seconds);
        RaiseEvents(entry, before, entry->trackTime);

        const float duration = entry->Duration();
        const float played = entry->trackTime + kRounding;
        const int ends = entry->loop && duration > 0 ? int(played / duration) : played >= duration;
        // An event may have replaced the entry. A step across several ends completes once.
        if (current == entry && ends > entry->completions) {
            entry->completions = ends;
            if (entry->completedAt == 0)
                entry->completedAt = played;
            entry->onComplete();
        }
    }

    if (queue.empty())
        return;
    if (!current || (current->completedAt > 0 && current->trackTime + kRounding >=
                                                     current->completedAt + queue.front()->delay)) {
        const auto next = queue.front();
        // Removed before `onStart`, which may queue or set entries itself.
        queue.pop_front();
        Begin(next);
        next->onStart();
    }
}

void Track::RaiseEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to) const
{
    if (!entry->animation)
        return;
    const float duration = entry->Duration();
    for (const Key<std::string>& event : entry->animation->events.keys) {
        float next = event.time;
        // Moves the event into the present round: at 0.5 in a loop of 2, with `from` at 2.4, it
        // falls at 2.5.
        if (entry->loop && duration > 0 && next < from)
            next += std::ceil((from - next) / duration) * duration;
        // `to` is left out because the next step starts there; otherwise an event on the border
        // would be raised twice.
        if (from <= next && next < to && current == entry)
            entry->onEvent(event.value);
    }
}

void Track::Apply(const Rig& rig, RigPose& pose) const
{
    if (current)
        current->Apply(rig, pose);
}

} // namespace dewdrop
