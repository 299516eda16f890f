/*
 * Counts a clip down in frame time and keeps the output's voice in step with it. While a clip
 * plays unpaused, each `Tick` works the gain out again, and the output is told only when it has
 * changed. A clip that runs out gives up its voice but can still be read through `Clip`.
 */
#include "platform/audio/AudioSource.h"

#include "platform/app/App.h"

namespace dewdrop {

DEW_REGISTER(AudioListener)
DEW_REGISTER(AudioSource)

namespace {

struct Hearing {
    Ref<AudioListener> listener;
};

} // namespace

void AudioListener::Activate()
{
    Service<Hearing>().listener = this;
}

void AudioSource::Play(AudioClip newClip, bool loop)
{
    // `newClip` is a copy, so a source can be given its own `Clip()` again although this clears
    // it.
    Stop();
    clip = std::move(newClip);
    if (!clip || !IsLive())
        return;
    playing = true;
    looping = loop;
    secondsLeft = clip.length;
    sentGain = Gain();
    voice = CurrentHost().Audio().Start(clip.file, loop, sentGain);
}

void AudioSource::Stop()
{
    ReleaseVoice();
    clip = {};
}

void AudioSource::SetPaused(bool pause)
{
    paused = pause;
    CurrentHost().Audio().SetPaused(voice, pause);
}

void AudioSource::SetVolume(float newVolume)
{
    volume = Clamp01(newVolume);
    UpdateGain();
}

StereoGain AudioSource::Gain() const
{
    const Ref<AudioListener> listener = Service<Hearing>().listener;
    if (!rollOff || !listener)
        return {volume, volume};

    const Vec2 offset = object().Position() - listener->object().Position();
    // With distances of 2 and 10, a sound 6 away gives (10 - 6) / (10 - 2) = 0.5. Beyond 10 this
    // is negative, and is clamped to 0.
    const float nearness = (rollOff->maxDistance - glm::length(offset)) /
                           (rollOff->maxDistance - rollOff->minDistance);
    const float heard = volume * Clamp01(nearness);
    const float pan = offset.x / rollOff->panDistance;
    // At half of `panDistance` to the right, the left ear gets half of `heard` and the right ear
    // all of it.
    return {heard * Clamp01(1 - pan), heard * Clamp01(1 + pan)};
}

void AudioSource::Tick()
{
    if (!playing || paused)
        return;
    UpdateGain();
    secondsLeft -= DeltaTime();
    if (!looping && secondsLeft <= 0)
        ReleaseVoice();
}

void AudioSource::UpdateGain()
{
    if (const StereoGain gain = Gain(); gain != sentGain) {
        sentGain = gain;
        CurrentHost().Audio().SetGain(voice, gain);
    }
}

void AudioSource::ReleaseVoice()
{
    // The handle is cleared as it is handed over, so a second release passes `kNoVoice` and does
    // nothing.
    CurrentHost().Audio().Stop(std::exchange(voice, AudioOutput::kNoVoice));
    playing = false;
    paused = false;
}

} // namespace dewdrop
