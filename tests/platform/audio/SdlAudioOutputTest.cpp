/*
 * Starts looping clicks on an output opened with a chosen SDL driver, to see what a missing device
 * and a full set of channels do to new sounds.
 */
#include "platform/audio/SdlAudioOutput.h"

#include "platform/audio/AudioClip.h"
#include "support/AppTest.h"

#include <cstdlib>

namespace dewdrop {
namespace {

class SdlAudioOutputTest : public AppTest {
protected:
    static std::unique_ptr<AudioOutput> Open(const char* driver)
    {
        // Set before the output is opened, replacing a value from outside; the destructor unsets
        // it for later tests.
        setenv("SDL_AUDIODRIVER", driver, 1);
        return OpenSdlAudioOutput();
    }

    ~SdlAudioOutputTest() override { unsetenv("SDL_AUDIODRIVER"); }

    const std::filesystem::path click = AudioClip::Load("buttons/click1").file;
};

TEST_F(SdlAudioOutputTest, WithoutADeviceItIsSilent)
{
    EXPECT_EQ(Open("no such driver")->Start(click, false, {}), AudioOutput::kNoVoice);
}

TEST_F(SdlAudioOutputTest, SoundsBeyondTheLastChannelAreDroppedUntilOneIsStopped)
{
    const auto output = Open("dummy");
    const AudioOutput::Voice first = output->Start(click, true, {});
    ASSERT_NE(first, AudioOutput::kNoVoice);
    // Looping voices never end by themselves, so each start takes another channel until none is
    // left.
    while (output->Start(click, true, {}) != AudioOutput::kNoVoice) {
    }

    output->Stop(first);
    EXPECT_NE(output->Start(click, true, {}), AudioOutput::kNoVoice);
    output->Stop(first); // Its channel has a new voice, which must play on.
    EXPECT_EQ(output->Start(click, true, {}), AudioOutput::kNoVoice);
}

} // namespace
} // namespace dewdrop
