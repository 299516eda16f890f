/*
 * Checks video playback from both ends: the player component, with its timing, sound and error
 * reports, and the decoder beneath it, with the pixels it writes. Player tests go through Show,
 * which starts a video on a new object and counts its end events in a shared field. The decoder
 * test opens the same clip directly and compares whole frames.
 */
#include "platform/video/VideoPlayer.h"

#include "platform/app/Content.h"
#include "platform/video/VideoDecoder.h"
#include "support/AppTest.h"

namespace dewdrop {
namespace {

class VideoPlayerTest : public AppTest {
protected:
    Ref<VideoPlayer> Show(const std::string& video)
    {
        const Ref<VideoPlayer> screen = Object::Create("screen")->Add<VideoPlayer>();
        screen->video = video;
        screen->onEnd.Add(screen, [this] { ++ends; });
        screen->Play();
        return screen;
    }

    int ends = 0;
};

TEST_F(VideoPlayerTest, EndsOnceAfterItsLengthAndStandsStillWithItsSoundWhilePaused)
{
    const Ref<VideoPlayer> screen = Show("video/logo");
    EXPECT_FLOAT_EQ(screen->Length(), 3);
    Wait(1);
    screen->Pause();
    Wait(5);
    screen->Play();
    // 1 s before the pause and 1.5 s after it make 2.5 s of 3. Had the 5 s pause counted, the end
    // would have come already.
    Wait(1.5f);
    EXPECT_TRUE(screen->Get<AudioSource>()->IsPlaying());
    EXPECT_EQ(ends, 0);
    Wait(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, MissingOrDamagedVideoIsReportedAndEndsAtOnce)
{
    // Long enough to open like a video, but cut off before the clip is complete.
    const std::string headersOnly = Content::ReadText("video/logo")->substr(0, 200);
    UseContent({{"video/cut.ogv", headersOnly}, {"video/empty.ogv", ""}, {"video/text.ogv", "hi"}});
    for (const char* video : {"video/cut", "video/empty", "video/text", "video/missing"}) {
        // The counter is shared by all screens, so it starts afresh for each video.
        ends = 0;
        Show(video);
        Step(2);
        EXPECT_EQ(ends, 1) << video;
        // Exactly one error, naming the video: a failure is neither silent nor repeated on the
        // second frame.
        EXPECT_THAT(Take(Happening::Error), testing::ElementsAre(testing::HasSubstr(video)));
    }
}

TEST_F(VideoPlayerTest, FramesAreUprightInTrueColoursAndCanBeWatchedAgain)
{
    const auto decoder = VideoDecoder::Open(*Content::ReadText("video/logo"));
    const auto frame = [&](int number) {
        // A new texture for each call, so that the first frame is still intact when later ones are
        // compared with it.
        const TexturePtr picture = Texture::Create(decoder->Size().x, decoder->Size().y);
        decoder->Decode(number, picture->Bytes());
        return picture;
    };
    const TexturePtr first = frame(0);
    const Color seen = first->GetPixel(4, 4), lawn = *Color::Parse("#bfe8a8");
    // Decoded colours are not exact, hence a distance rather than equality.
    EXPECT_LT(glm::distance(Vec3(seen.r, seen.g, seen.b), Vec3(lawn.r, lawn.g, lawn.b)), 0.03f);
    EXPECT_FALSE(std::ranges::equal(frame(20)->Bytes(), first->Bytes()));
    // Going back from frame 20 to frame 0 must give the very same bytes, with nothing left over
    // from the later picture.
    EXPECT_TRUE(std::ranges::equal(frame(0)->Bytes(), first->Bytes()));
}

} // namespace
} // namespace dewdrop
