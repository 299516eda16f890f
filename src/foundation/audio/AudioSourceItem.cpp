/*
 * Carries one sound from `Take`, which sets the id, through `Play` to `Stop`, which clears it. The
 * natural end, watched for by `ReleaseAtEnd`, and a stop from outside both pass through `Stop`;
 * the source becomes free a few frames later.
 */
#include "foundation/audio/AudioSourceItem.h"

#include "platform/app/App.h"

namespace dewdrop {
namespace {

constexpr AudioRollOff kRollOff{.minDistance = 10, .maxDistance = 20, .panDistance = 10};
constexpr int kRestFrames = 3;

} // namespace

void AudioSourceItem::Prepare()
{
    audioSource = object().Add<AudioSource>();
}

void AudioSourceItem::Take(int id)
{
    isCollect = false;
    audioId = id;
}

int AudioSourceItem::Play(const Request& request)
{
    if (request.clip)
        CurrentHost().Note(Happening::Sound, request.clip.name);
    if (request.worldX) {
        object().SetPosition(Vec3(*request.worldX, 0, 0));
        audioSource->rollOff = kRollOff;
    }
    requestFrame = FrameCount();
    endsByItself = request.autoKill && !request.loop;
    // Read before the routine starts: without a delay the sound may already have run into `Stop`,
    // which sets `audioId` to -1.
    const int id = audioId;
    startSoundCoro = StartRoutine(StartSound(request));
    return id;
}

Routine AudioSourceItem::StartSound(Request request)
{
    if (request.delay)
        co_await Seconds(*request.delay);
    audioSource->SetVolume(request.volume);
    audioSource->Play(request.clip, request.loop);
    if (request.autoKill)
        stopSoundsCoro = StartRoutine(ReleaseAtEnd());
}

Routine AudioSourceItem::ReleaseAtEnd()
{
    co_await While([this] { return audioSource->IsPlaying(); });
    // `Stop` would drop the callback, so it is taken out and run first. The source is not free
    // yet, so a sound played by the callback takes another one.
    std::exchange(onComplete, nullptr)();
    Stop();
}

void AudioSourceItem::Stop()
{
    if (audioId < 0)
        return;
    startSoundCoro.Stop();
    stopSoundsCoro.Stop();
    onComplete = nullptr;
    audioSource->Stop();
    audioSource->rollOff.reset();
    audioId = -1;
    object().SetLocalPosition(Vec3(0));
    StartRoutine(BecomeFree());
}

Routine AudioSourceItem::BecomeFree()
{
    co_await Frames(kRestFrames);
    isCollect = true;
}

} // namespace dewdrop
