#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/tween/Keys.h"

namespace dewdrop {

/// A file of `assets/clips`: motion for an object and those below it. See docs/formats.md.
struct Clip {
    static constexpr std::string_view kFolder = "clips";

    struct ObjectKeys : PoseKeys {
        DEW_RECORD(x, y, rotation, scale, scaleX, scaleY, alpha, active, sprite)

        Keys<float> alpha;
        Keys<bool> active;
        Keys<Sprite> sprite;
    };

    DEW_RECORD(duration, loop, tracks)

    static std::shared_ptr<const Clip> Load(std::string_view path);
    void Read(const Json& json, Reader& reader) { ReadValue(json, *this, reader); }

    std::string path;
    float duration = 0;
    bool loop = false;
    OrderedMap<std::string, ObjectKeys> tracks;
};

using ClipPtr = std::shared_ptr<const Clip>;

template <>
struct Codec<ClipPtr> {
    static bool Read(const Json& json, ClipPtr& clip, Reader& reader);
};

/// Plays clips on its object, one at a time. A clip that has ended or was stopped leaves the
/// objects as they then are.
class Animator final : public Component {
public:
    DEW_COMPONENT(Component, clip, clips, playOnActivate, randomStart, speed)

    /// Plays `clip` from its start.
    void Play();
    /// Plays one of `clips` from its start.
    void Play(std::string_view name);
    void Play(ClipPtr chosen);
    void Stop() { playing = false; }
    /// Stops, and puts back the pose that the objects had before they were first animated.
    void Reset();
    bool IsPlaying() const { return playing; }
    /// Of the clip played last, or else of `clip`.
    float Duration() const;
    /// Shows the clip played last as it is at that time.
    void Seek(float seconds);

    void Loaded() override;
    void Activate() override;
    void Simulate() override;

    /// At the end of a clip that does not loop.
    Event<> onComplete;
    ClipPtr clip;
    OrderedMap<std::string, ClipPtr> clips;
    bool playOnActivate = true;
    /// Starts a loop at a random time, so that like things do not move in step.
    bool randomStart = false;
    float speed = 1;

private:
    struct Target {
        Ref<Object> object;
        Pose rest;
    };

    const Target& TargetAt(const std::string& path);
    void Check(const ClipPtr& checked) const;

    OrderedMap<std::string, Target> targets;
    ClipPtr current;
    float time = 0;
    bool playing = false;
};

} // namespace dewdrop
