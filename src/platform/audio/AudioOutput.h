#pragma once

#include <filesystem>

namespace dewdrop {

/// How loud a sound is in each ear, from 0 to 1.
struct StereoGain {
    float left = 1;
    float right = 1;

    bool operator==(const StereoGain&) const = default;
};

/// The loudspeaker. It is never asked how far a sound has come: sources count that in frame time,
/// so the game plays the same with any device or with none.
class AudioOutput {
public:
    /// One clip, from `Start` until `Stop`, which must come even when the clip has run out.
    /// Operations on `kNoVoice` do nothing.
    using Voice = int;
    static constexpr Voice kNoVoice = 0;

    virtual ~AudioOutput() = default;

    virtual Voice Start(const std::filesystem::path& waveFile, bool loop, StereoGain gain) = 0;
    virtual void SetGain(Voice voice, StereoGain gain) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;

    /// Holds every voice while the app is in the background.
    virtual void SetSuspended(bool suspended) = 0;
};

/// The output of tests, and of a machine without a sound device.
class SilentAudioOutput final : public AudioOutput {
public:
    Voice Start(const std::filesystem::path&, bool, StereoGain) override { return kNoVoice; }
    void SetGain(Voice, StereoGain) override {}
    void SetPaused(Voice, bool) override {}
    void Stop(Voice) override {}
    void SetSuspended(bool) override {}
};

} // namespace dewdrop
