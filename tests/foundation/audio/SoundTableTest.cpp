/*
 * Measures the sound files themselves, so that a missing, silent, too loud or duplicated clip is
 * noticed. ReadSamples turns a clip into raw 16-bit samples, and PeakDecibels rates their loudest
 * point; the cases apply both to the named sounds, the looping tunes and the words of the clock.
 */
#include "foundation/audio/AudioManager.h"
#include "platform/app/Content.h"
#include "support/AppTest.h"

#include <cstring>
#include <set>

namespace dewdrop {
namespace {

using SoundTableTest = AppTest;
using Samples = std::vector<std::int16_t>;

// Skips the 44-byte header and copies the rest, two bytes a sample, with the channels interleaved.
// The file must exist and be longer than its header. Content::ReadText is given a path relative to
// the content folder, hence the conversion.
Samples ReadSamples(const AudioClip& clip)
{
    constexpr std::size_t kHeaderSize = 44;
    const std::string bytes =
        *Content::ReadText(clip.file.lexically_relative(CurrentHost().Paths().content).string());
    Samples samples((bytes.size() - kHeaderSize) / sizeof(std::int16_t));
    std::memcpy(samples.data(), &bytes[kHeaderSize], bytes.size() - kHeaderSize);
    return samples;
}

// Zero is full scale and lower is quieter: a peak of 16384 gives about -6. The 1 in the maximum
// keeps silence finite, at about -90. The samples are widened to int first, so negating -32768
// can't overflow. The span must not be empty.
double PeakDecibels(std::span<const std::int16_t> samples)
{
    const auto [low, high] = std::ranges::minmax(samples);
    return 20 * std::log10(std::max({1, -low, +high}) / 32768.0);
}

TEST_F(SoundTableTest, EveryNameHasAClipOfItsOwnThatIsAudibleButNeverLoud)
{
    std::set<Samples> heard;
    for (const SoundType name : EnumValues<SoundType>()) {
        if (name == SoundType::none)
            continue;
        SCOPED_TRACE(EnumName(name));
        const AudioClip clip = AudioManager::Instance().GetAudioClip(name);
        // An unknown name has to stop the case here, before its file is read.
        ASSERT_EQ(clip.name, EnumName(name));
        const Samples samples = ReadSamples(clip);
        EXPECT_THAT(PeakDecibels(samples), testing::AllOf(testing::Gt(-20), testing::Lt(-3)));
        // The set compares whole recordings, so two names with identical samples fail.
        EXPECT_TRUE(heard.insert(samples).second);
    }
}

TEST_F(SoundTableTest, TunesAreLongAndLoopWithoutAGapOrAClick)
{
    using enum SoundType;
    // 4410 frames of two channels make 8820 samples, a tenth of a second at 44,100 frames a
    // second.
    constexpr std::size_t kChannels = 2, kTenthOfASecond = 4410 * kChannels;
    constexpr int kInaudibleJump = 200;
    for (const SoundType name : {bgMusic, jumpGameBg, catchThingBg, paintBg, searchThingBg}) {
        SCOPED_TRACE(EnumName(name));
        const AudioClip clip = AudioManager::Instance().GetAudioClip(name);
        const Samples samples = ReadSamples(clip);
        EXPECT_GE(clip.length, 30);
        // Compares the first frame with the last one on the same channel, which is why it steps
        // back by two samples and not one. A big jump there would click at each repeat.
        EXPECT_NEAR(samples.front(), samples[samples.size() - kChannels], kInaudibleJump);
        EXPECT_GT(PeakDecibels(std::span(samples).first(kTenthOfASecond)), -30);
        EXPECT_GT(PeakDecibels(std::span(samples).last(3 * kTenthOfASecond)), -45);
    }
}

TEST_F(SoundTableTest, ClockHasEveryWord)
{
    // Six fixed words and the numbers 0 to 20 make 27 clips. They are loaded by path, not through
    // the SoundType table.
    std::vector<std::string> words = {"now", "am", "pm", "30", "40", "50"};
    for (int number = 0; number <= 20; ++number)
        words.push_back(std::to_string(number));
    for (const std::string& word : words) {
        const AudioClip clip = AudioClip::Load("time/en_sd_" + word);
        ASSERT_GT(clip.length, 0.2f) << word;
        EXPECT_GT(PeakDecibels(ReadSamples(clip)), -20) << word;
    }
}

} // namespace
} // namespace dewdrop
