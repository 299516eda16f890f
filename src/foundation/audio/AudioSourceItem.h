#pragma once

#include "platform/audio/AudioSource.h"

#include <optional>

namespace dewdrop {

/// One of the audio manager's reusable effect sources.
class AudioSourceItem final : public Component {
public:
    struct Request {
        AudioClip clip;
        float volume = 1;
        bool loop = false;
        bool autoKill = true;            ///< Releases the source when the sound has ended.
        std::optional<float> delay = {}; ///< Without one the sound starts in this very frame.
        std::optional<float> worldX = {};
    };

    bool IsFree() const { return isCollect; }
    /// Below 0 once the sound has ended or was stopped.
    int Id() const { return audioId; }

    /// Holds a sound that ends by itself and was asked for in this frame or the one before.
    bool IsFresh() const { return endsByItself && FrameCount() - requestFrame <= 1; }

    void Take(int id);
    /// Gives the id.
    int Play(const Request& request);
    /// Drops `onComplete`. Does nothing when the source holds no sound.
    void Stop();
    void SetVolume(float volume) { audioSource->SetVolume(volume); }

    void Prepare() override;

    CallBack<> onComplete;

private:
    Routine StartSound(Request request);
    Routine ReleaseAtEnd();
    Routine BecomeFree();

    Ref<AudioSource> audioSource;
    RoutineHandle startSoundCoro;
    RoutineHandle stopSoundsCoro;
    std::int64_t requestFrame = 0;
    int audioId = -1;
    bool endsByItself = false;
    bool isCollect = false;
};

} // namespace dewdrop
