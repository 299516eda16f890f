#pragma once

#include "foundation/audio/SoundType.h"
#include "foundation/core/SceneSingleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/tween/Tween.h"

#include <map>
#include <string>
#include <vector>

namespace dewdrop {

class AudioListenerCtrl;
class AudioSource;
class AudioSourceItem;

/// Plays every sound and tune of the game by name. Each play of an effect gives an id to stop it
/// by, or `kNoSound` when the name has no clip.
class AudioManager final : public SceneSingleton<AudioManager> {
public:
    DEW_COMPONENT(SceneSingleton<AudioManager>)

    static constexpr int kNoSound = -1;
    /// So many idle sources are kept for good.
    static constexpr std::size_t maxAudioSourceItem = 10;

    // A sound given by name starts in the next frame at the earliest; a given clip starts at once.
    int PlaySound(SoundType name, bool loop = false);
    int PlaySound(SoundType name, float delay, bool loop);
    /// The callback runs when the sound has played to its end, and not when it is stopped.
    int PlaySound(SoundType name, CallBack<> onPlayComplete);
    int PlaySound(const AudioClip& clip, bool autoKill, bool loop);
    /// Takes the place of the voice line before it.
    int PlayVoice(SoundType name, CallBack<> onPlayComplete = {});

    // These come from the x of `point`, and fade as the camera moves away.
    int PlaySound_3D(SoundType name, Vec2 point, bool loop = false);
    int PlaySound_3D(SoundType name, Vec2 point, float delay, bool loop);
    int PlaySound_3D(const AudioClip& clip, Vec2 point, bool loop);

    void StopSound(int id);
    /// The music goes on.
    void StopAllSound();
    /// Like `StopAllSound`, but the answer to the touch that has just happened is still heard.
    void StopEarlierSounds();
    bool IsPlaying(int id) const;
    void ChangeSoundVolume(float volume);

    /// Fades the old track out and the new one in, from its beginning even if they are the same.
    void PlayMusic(SoundType name, bool loop);
    std::string GetNowMusicClipName() const;
    /// Holds until the next `PlayMusic`.
    void ChangeMusicVolume(float volume, bool isFade);

    /// Empty when the name has no clip.
    AudioClip GetAudioClip(SoundType name);
    static SoundType RandomSoundType(const std::vector<SoundType>& names);

    void Init() override;
    void Prepare() override;
    void Begin() override;

    Ref<AudioSource> musicAudioSource;
    Ref<AudioListenerCtrl> listenerCtrl;

private:
    AudioClip ClipOrWarn(SoundType name);
    AudioSourceItem& TakeSource();
    Ref<AudioSourceItem> FindSource(int id) const;
    Routine PurgeIdleSources();

    void StartMusic(const AudioClip& clip, bool loop);
    void FadeMusicTo(float volume);
    void FinishMusicFade();

    std::map<std::string, std::string, std::less<>> _soundPathDic;
    std::map<SoundType, AudioClip> myAudioClips;
    std::vector<Ref<AudioSourceItem>> SourceItems;
    Tween musicVoumeTween;
    float musicVolume = 1;
    float soundVolume = 1;
    int audioId = 0;
    int voiceId = kNoSound;
};

} // namespace dewdrop
