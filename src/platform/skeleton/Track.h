#pragma once

#include "platform/scene/Event.h"
#include "platform/skeleton/Rig.h"

#include <deque>
#include <memory>

namespace dewdrop {

/// What the animations make of a rig at one moment.
struct RigPose {
    struct Slot {
        const Sprite* attachment = nullptr; ///< Null leaves the slot to the game.
        float alpha = 1;
        int order = 0;
    };

    std::vector<Pose> bones;
    std::vector<Slot> slots;
};

/// One playing of one animation. It lives until another has taken its place, and its listeners
/// end with it.
class TrackEntry final : public Entity {
public:
    /// Without an animation it is an empty entry, which moves nothing.
    TrackEntry(const Rig::Animation* animation, bool loop, float mixDuration)
        : loop(loop), mixDuration(mixDuration), animation(animation)
    {
    }

    std::string_view Name() const { return animation ? animation->name : std::string_view(); }
    float Duration() const { return animation ? animation->duration : 0; }
    /// It has reached its end at least once.
    bool IsComplete() const { return completions > 0; }

    bool loop;
    /// The seconds over which it takes over from the entry before it.
    float mixDuration;
    float timeScale = 1;
    /// How long it has played.
    float trackTime = 0;

    /// When a queued entry's turn comes.
    Event<> onStart;
    /// At its end, and at the end of every loop. Never for an entry that was replaced before.
    Event<> onComplete;
    /// For each of the animation's own events.
    Event<const std::string&> onEvent;

private:
    friend class Track;

    float AnimationTime() const;
    void ApplyAlone(const Rig& rig, RigPose& pose) const;
    void Apply(const Rig& rig, RigPose& pose) const;
    void AdvanceMix(float seconds);

    const Rig::Animation* animation;
    std::shared_ptr<TrackEntry> mixingFrom;
    float mixTime = 0;
    float delay = 0;
    float completedAt = 0;
    int completions = 0;
};

/// One animation after another. A skeleton's higher tracks play over its lower ones.
class Track {
public:
    Ref<TrackEntry> Current() const { return current.get(); }
    /// Replaces what plays and what is queued.
    Ref<TrackEntry> Set(std::shared_ptr<TrackEntry> entry);
    /// Plays `delay` seconds after the entry before it has next reached its end.
    Ref<TrackEntry> Queue(std::shared_ptr<TrackEntry> entry, float delay);
    void Clear();

    /// Listeners may do anything to the track.
    void Advance(float seconds);
    void Apply(const Rig& rig, RigPose& pose) const;

private:
    void Begin(std::shared_ptr<TrackEntry> entry);
    void RaiseEvents(const std::shared_ptr<TrackEntry>& entry, float from, float to) const;

    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
};

} // namespace dewdrop
