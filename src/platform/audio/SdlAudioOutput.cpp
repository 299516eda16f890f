/*
 * Plays sounds through SDL_mixer on a fixed set of channels. `Start` takes a free channel and
 * gives out a new voice number, by which later calls find that channel; once the voice is stopped
 * it is no longer found, and such calls do nothing. A clip that runs out still holds its channel
 * until `Stop`. `OpenSdlAudioOutput` opens the device before it makes the object, whose destructor
 * closes it, and falls back to the silent output.
 */
#include "platform/audio/SdlAudioOutput.h"

#include "platform/app/Log.h"
#include "platform/core/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

namespace dewdrop {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kBufferFrames = 1024;
// The most voices that can be held at once, counting those that are paused or have run out.
constexpr int kChannelCount = 32;
/// About a second and a half. Anything longer leaves memory as soon as it stops.
constexpr Uint32 kLargestKeptBytes = 256 * 1024;

using Chunk = std::shared_ptr<Mix_Chunk>;

class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() { Mix_AllocateChannels(kChannelCount); }
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    ~SdlAudioOutput() override
    {
        // Chunks are freed by a call to the mixer, so both holders are emptied while it is still
        // open.
        channels = {};
        shortChunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Start(const std::filesystem::path& waveFile, bool loop, StereoGain gain) override
    {
        // A free channel is one whose voice is `kNoVoice`. When all are taken the index is -1, and
        // the sound is dropped without a report.
        const int index = ChannelOf(kNoVoice);
        const Chunk chunk = index < 0 ? nullptr : Load(waveFile);
        if (!chunk)
            return kNoVoice;
        // The entry comes first because `SetGain` looks the channel up by its voice. It also keeps
        // the chunk alive while the mixer reads from it. Counting starts above `kNoVoice`, so the
        // first voice is 1.
        channels[index] = {++lastVoice, chunk};
        // Set before playing, so that the sound does not begin at another level.
        SetGain(lastVoice, gain);
        Mix_PlayChannel(index, chunk.get(), loop ? -1 : 0);
        return lastVoice;
    }

    void SetGain(Voice voice, StereoGain gain) override
    {
        // The fraction is cut off: a share of 0.5 gives 127.5 and so 127.
        const auto level = [](float share) { return static_cast<Uint8>(Clamp01(share) * 255); };
        if (const int index = SoundingChannelOf(voice); index >= 0)
            Mix_SetPanning(index, level(gain.left), level(gain.right));
    }

    void SetPaused(Voice voice, bool paused) override
    {
        if (const int index = SoundingChannelOf(voice); index >= 0) {
            channels[index].paused = paused;
            UpdatePause(index);
        }
    }

    void Stop(Voice voice) override
    {
        if (const int index = SoundingChannelOf(voice); index >= 0) {
            // Halted first, since emptying the entry frees a chunk that nothing else holds.
            Mix_HaltChannel(index);
            channels[index] = {};
        }
    }

    void SetSuspended(bool suspend) override
    {
        suspended = suspend;
        // A voice that was paused by itself stays paused on return, since `UpdatePause` looks at
        // both flags.
        for (int index = 0; index < kChannelCount; ++index)
            UpdatePause(index);
    }

private:
    struct Channel {
        Voice voice = kNoVoice;
        Chunk chunk;
        bool paused = false;
    };

    int ChannelOf(Voice voice) const
    {
        const auto* found = std::ranges::find(channels, voice, &Channel::voice);
        return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
    }

    // `ChannelOf(kNoVoice)` finds a free channel, which is right for `Start` alone. The other
    // calls come through here, so that `kNoVoice` leads to no channel.
    int SoundingChannelOf(Voice voice) const { return voice == kNoVoice ? -1 : ChannelOf(voice); }

    void UpdatePause(int index) const
    {
        if (suspended || channels[index].paused)
            Mix_Pause(index);
        else
            Mix_Resume(index);
    }

    Chunk Load(const std::filesystem::path& file)
    {
        // A kept chunk is shared, so several channels may play the same one at once.
        if (const auto kept = shortChunks.find(file); kept != shortChunks.end())
            return kept->second;
        Chunk chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!chunk)
            ReportError("cannot play {}: {}", file.string(), Mix_GetError());
        else if (chunk->alen <= kLargestKeptBytes)
            shortChunks[file] = chunk;
        return chunk;
    }

    std::array<Channel, kChannelCount> channels;
    std::map<std::filesystem::path, Chunk> shortChunks;
    Voice lastVoice = kNoVoice;
    bool suspended = false;
};

} // namespace

std::unique_ptr<AudioOutput> OpenSdlAudioOutput()
{
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The device is held to the baked rate, so that loading a clip never has to resample it.
    if (hasDriver &&
        Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0)
        return std::make_unique<SdlAudioOutput>();

    fmt::print(stderr, "dewdrop: playing without sound: {}\n", SDL_GetError());
    // SDL counts the users of a subsystem, so it is left only if it was entered above.
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudioOutput>();
}

} // namespace dewdrop
