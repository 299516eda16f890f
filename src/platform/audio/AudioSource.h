#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/Component.h"

#include <optional>

namespace dewdrop {

/// The ears that placed sounds are heard with: the one that was activated last.
class AudioListener final : public Component {
public:
    DEW_COMPONENT(Component)

    void Activate() override;
};

/// How a sound that has a place in the world reaches the listener. Distances are world units.
struct AudioRollOff {
    float minDistance; ///< Within it the sound has its full volume,
    float maxDistance; ///< and from there it fades evenly to nothing at this one.
    float panDistance; ///< This far to one side, it is heard in one ear only.
};

/// Plays one clip at a time, and stops when it is deactivated. A clip lasts its length in frame
/// time, whatever the output is.
class AudioSource final : public Component {
public:
    DEW_COMPONENT(Component)

    /// Starts from the beginning, in place of whatever is playing. An empty clip only stops.
    void Play(AudioClip newClip, bool loop = false);
    /// Also forgets the clip.
    void Stop();
    void SetPaused(bool pause);
    /// True while paused, too.
    bool IsPlaying() const { return playing; }
    const AudioClip& Clip() const { return clip; }

    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    /// The volume in each ear, after roll-off and pan.
    StereoGain Gain() const;

    /// With one, the sound comes from this object's place.
    std::optional<AudioRollOff> rollOff;

    void Tick() override;
    void Deactivate() override { Stop(); }

private:
    void UpdateGain();
    void ReleaseVoice();

    AudioClip clip;
    AudioOutput::Voice voice = AudioOutput::kNoVoice;
    StereoGain sentGain;
    float volume = 1;
    float secondsLeft = 0;
    bool looping = false;
    bool playing = false;
    bool paused = false;
};

} // namespace dewdrop
