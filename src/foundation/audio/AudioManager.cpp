/*
 * Turns sound names into clips and plays them through two channels. An effect borrows an
 * `AudioSourceItem` from a growing pool under a new id, and that id finds it again for as long as
 * it holds the sound; a background routine trims the pool. Music has a single source whose volume
 * is driven by one tween at a time, so a change of track or volume first settles the running fade.
 */
#include "foundation/audio/AudioManager.h"

#include "foundation/audio/AudioListenerCtrl.h"
#include "foundation/audio/AudioSourceItem.h"
#include "foundation/audio/SoundPathInfo.h"
#include "platform/app/App.h"
#include "platform/scene/Scene.h"

namespace dewdrop {

DEW_REGISTER(AudioManager)

namespace {

constexpr float kMusicFadeSeconds = 0.5f;
constexpr float kPurgeSeconds = 30;
constexpr std::string_view kSoundDoesNotExist = "声音不存在";

} // namespace

void AudioManager::Init()
{
    if (listenerCtrl)
        return;
    for (const Ref<AudioListener>& listener : FindAllInScene<AudioListener>())
        listener->DestroyComponent();
    const Ref<Object> ears = Object::Create("AudioListener", object());
    listenerCtrl = ears->Add<AudioListenerCtrl>();
    ears->Add<AudioListener>();
}

void AudioManager::Prepare()
{
    musicAudioSource = object().Add<AudioSource>();
}

void AudioManager::Begin()
{
    object().KeepAcrossScenes();
    StartRoutine(PurgeIdleSources());
}

// The path table is read on the first miss, and again while it is empty. A name without an entry
// gives an empty clip and is not cached; the result of a load is cached as it is.
AudioClip AudioManager::GetAudioClip(SoundType name)
{
    if (const auto cached = myAudioClips.find(name); cached != myAudioClips.end())
        return cached->second;
    if (_soundPathDic.empty())
        _soundPathDic = SoundPathInfo::Load().InUse();
    const auto entry = _soundPathDic.find(EnumName(name));
    if (entry == _soundPathDic.end())
        return {};
    return myAudioClips[name] = AudioClip::Load(entry->second);
}

AudioClip AudioManager::ClipOrWarn(SoundType name)
{
    AudioClip clip = GetAudioClip(name);
    if (!clip)
        Log("{}{}", EnumName(name), kSoundDoesNotExist);
    return clip;
}

SoundType AudioManager::RandomSoundType(const std::vector<SoundType>& names)
{
    return names.empty() ? SoundType::none : Random::Pick(names);
}

int AudioManager::PlaySound(SoundType name, bool loop)
{
    return PlaySound(name, 0, loop);
}

int AudioManager::PlaySound(SoundType name, float delay, bool loop)
{
    const AudioClip clip = ClipOrWarn(name);
    if (!clip)
        return kNoSound;
    return TakeSource().Play(
        {.clip = clip, .volume = soundVolume, .loop = loop, .autoKill = !loop, .delay = delay});
}

int AudioManager::PlaySound(SoundType name, CallBack<> onPlayComplete)
{
    const int id = PlaySound(name);
    // A name without a clip gives `kNoSound`, which finds no source, so the callback is dropped
    // without being run.
    if (const Ref<AudioSourceItem> item = FindSource(id))
        item->onComplete = std::move(onPlayComplete);
    return id;
}

int AudioManager::PlaySound(const AudioClip& clip, bool autoKill, bool loop)
{
    return TakeSource().Play(
        {.clip = clip, .volume = soundVolume, .loop = loop, .autoKill = autoKill});
}

int AudioManager::PlayVoice(SoundType name, CallBack<> onPlayComplete)
{
    // Ids count upwards, so the id of a line that has already ended matches nothing and no other
    // sound is cut off. Stopping also drops the old line's callback.
    StopSound(voiceId);
    return voiceId = PlaySound(name, std::move(onPlayComplete));
}

int AudioManager::PlaySound_3D(SoundType name, Vec2 point, bool loop)
{
    return PlaySound_3D(name, point, 0, loop);
}

int AudioManager::PlaySound_3D(SoundType name, Vec2 point, float delay, bool loop)
{
    const AudioClip clip = ClipOrWarn(name);
    if (!clip)
        return kNoSound;
    return TakeSource().Play({.clip = clip,
                              .volume = soundVolume,
                              .loop = loop,
                              .autoKill = !loop,
                              .delay = delay,
                              .worldX = point.x});
}

int AudioManager::PlaySound_3D(const AudioClip& clip, Vec2 point, bool loop)
{
    return TakeSource().Play(
        {.clip = clip, .volume = soundVolume, .loop = loop, .autoKill = !loop, .worldX = point.x});
}

void AudioManager::StopSound(int id)
{
    if (const Ref<AudioSourceItem> item = FindSource(id))
        item->Stop();
}

void AudioManager::StopAllSound()
{
    for (auto item = SourceItems.rbegin(); item != SourceItems.rend(); ++item) {
        if (*item)
            (*item)->Stop();
    }
}

void AudioManager::StopEarlierSounds()
{
    for (const Ref<AudioSourceItem>& item : SourceItems) {
        // A sound asked for in frame 100 is spared in frames 100 and 101 and stopped from 102 on;
        // a loop is not spared even in its first frame.
        if (item && !item->IsFresh())
            item->Stop();
    }
}

bool AudioManager::IsPlaying(int id) const
{
    return FindSource(id) != nullptr;
}

void AudioManager::ChangeSoundVolume(float volume)
{
    soundVolume = volume;
    for (const Ref<AudioSourceItem>& item : SourceItems) {
        if (item)
            item->SetVolume(volume);
    }
}

AudioSourceItem& AudioManager::TakeSource()
{
    // Destroyed sources leave null entries, which the search below would dereference.
    std::erase(SourceItems, nullptr);
    const auto free = std::ranges::find_if(SourceItems, &AudioSourceItem::IsFree);
    AudioSourceItem& item =
        free != SourceItems.end()
            ? **free
            : *SourceItems.emplace_back(
                  Object::Create("MyAudioSource", object())->Add<AudioSourceItem>());
    item.Take(++audioId);
    return item;
}

Ref<AudioSourceItem> AudioManager::FindSource(int id) const
{
    for (const Ref<AudioSourceItem>& item : SourceItems) {
        // Idle sources carry -1, the same value as `kNoSound`; without the test for a positive id,
        // `StopSound` and `IsPlaying` would match one of them.
        if (item && id > 0 && item->Id() == id)
            return item;
    }
    return {};
}

Routine AudioManager::PurgeIdleSources()
{
    for (;;) {
        co_await Seconds(kPurgeSeconds);
        // Only places from 10 on are cleared: of 14 sources, idle at places 3, 11 and 13, the last
        // two go and 12 remain. Destroying leaves nulls, so places hold still until the erase
        // after the loop.
        for (std::size_t place = maxAudioSourceItem; place < SourceItems.size(); ++place) {
            if (const Ref<AudioSourceItem> item = SourceItems[place]; item && item->Id() < 0)
                item->object().DestroyNow();
        }
        std::erase(SourceItems, nullptr);
    }
}

void AudioManager::PlayMusic(SoundType name, bool loop)
{
    // If a second track is asked for 0.2 seconds into a fade-out, the first is started here at
    // volume 0 and its fade-in killed; the next fade then runs from 0 to 0 for half a second
    // before the second track starts.
    FinishMusicFade();
    const AudioClip clip = ClipOrWarn(name);
    if (clip)
        CurrentHost().Note(Happening::Sound, clip.name);
    FadeMusicTo(0);
    musicVoumeTween.OnComplete(this, [this, clip, loop] { StartMusic(clip, loop); });
}

void AudioManager::StartMusic(const AudioClip& clip, bool loop)
{
    musicAudioSource->Play(clip, loop);
    if (clip)
        FadeMusicTo(musicVolume);
    else
        musicAudioSource->SetVolume(musicVolume);
}

std::string AudioManager::GetNowMusicClipName() const
{
    return musicAudioSource->Clip().name;
}

void AudioManager::ChangeMusicVolume(float volume, bool isFade)
{
    FinishMusicFade();
    if (isFade)
        FadeMusicTo(volume);
    else
        musicAudioSource->SetVolume(volume);
}

void AudioManager::FadeMusicTo(float volume)
{
    musicVoumeTween = Tween::Value(this, musicAudioSource->Volume(), volume, kMusicFadeSeconds,
                                   [this](float now) { musicAudioSource->SetVolume(now); });
}

void AudioManager::FinishMusicFade()
{
    // Completing a fade-out runs `StartMusic`, which assigns a new tween to `musicVoumeTween`, so
    // the call goes through a copy of the handle.
    Tween(musicVoumeTween).Complete();
    // Finishing a fade-out starts a fade-in, which would undo whatever the caller does next.
    musicVoumeTween.Kill();
}

} // namespace dewdrop
