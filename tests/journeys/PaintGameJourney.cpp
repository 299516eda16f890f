/*
 * Paints pictures with brush, bucket and eraser and follows them into storage, the saved record
 * and the frames at home. Tests enter the game, choose a card, and then work on the paper in
 * places that OnPaper turns into screen points. What the tools did is judged by single pixels of
 * the live canvas, and what was saved by the paint files and three counters in the record. A card
 * must have been chosen before the canvas is read, because it belongs to the running game.
 */
#include "journeys/Colouring.h"
#include "journeys/Journey.h"
#include "minigames/paint/PaintGameCtrl.h"
#include "minigames/painting/PaintImg.h"
#include "minigames/room/MiniGameRoom.h"
#include "platform/storage/Storage.h"

#include <sys/resource.h>

#include <csignal>

namespace dewdrop {
namespace {

using namespace Colouring;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// These are compared for equality, so a pixel blended at the edge of a fill matches none of them
// and shows up as a fringe.
constexpr Color32 kRed{0xf4, 0x47, 0x5b, 255};
constexpr Color32 kYellow{0xff, 0xdc, 0x3d, 255};
constexpr Color32 kSky{0x8f, 0xd8, 0xfa, 255};
constexpr Color32 kInk{0, 0, 0, 255};

class PaintGameJourney : public Journey {
protected:
    static void EnterGame() { MiniGameRoom::EnterMiniGame(MiniGameRoom::MiniGameType::paintGame); }
    void StartOn(std::string_view card, MyDataInfo record = Records::TutorialDone())
    {
        Play(std::move(record));
        EnterGame();
        Choose(*player, card);
    }
    // Reads the drawing as it is at the call, so a test asks again after each stroke. The
    // controller and its paintImg must exist.
    static PixelBuffer Canvas()
    {
        return PixelBuffer(*PaintGameCtrl::instance()->paintImg->drawingTexture);
    }
    /// Counted from the top left, as a finger's places are.
    static Color32 At(const PixelBuffer& picture, IVec2 place)
    {
        // The buffer's rows run the other way: in a picture 768 high, a place 220 from the top
        // lies in row 547.
        return picture.At(place.x, picture.Height() - 1 - place.y);
    }
    static int Count(const PixelBuffer& picture, const std::function<bool(Color32)>& counts)
    {
        // Takes all rows as one run, from the start of the first to one past the end of the last,
        // which relies on rows that follow each other without gaps.
        return static_cast<int>(
            std::count_if(picture.Row(0), picture.Row(picture.Height()), counts));
    }
    void TapPaper(Vec2 place) { player->Tap(OnPaper(*player, place)); }
    void Stroke(Vec2 from, Vec2 to) { player->Drag(OnPaper(*player, from), OnPaper(*player, to)); }
};

TEST_F(PaintGameJourney, AColouredPictureHangsInItsFrameAfterARestart)
{
    Play(Records::TutorialDone());
    EnterGame();
    WaitForRoom(SceneNameType::miniGame);
    Shot("paint-choice");
    ColourAPicture(*player, [this] { Shot("paint-colouring"); });
    WaitForRoom(SceneNameType::fairyRoom);
    // A superset, since other sounds may be heard along the way.
    EXPECT_THAT(
        Take(Happening::Sound),
        testing::IsSupersetOf({"paintBg", "floodFill", "paintFinished", "picCreatInScene"}));
    EXPECT_THAT(Take(Happening::Analytics), Contains("艺术填色涂1次的人数"));
    ASSERT_TRUE(AwaitFirstPainting(*player));
    Shot("paint-framed");

    Restart();
    // Played without a record, so the picture has to come from what the run before had saved.
    Play();
    const Sprite hung = AwaitFirstPainting(*player);
    const PixelBuffer picture(*hung.ToTexture());
    EXPECT_EQ(picture.Size(), IVec2(1024, 768));
    EXPECT_EQ(At(picture, {250, 220}), kSky);
    EXPECT_EQ(At(picture, {125, 605}), kRed);
    EXPECT_EQ(At(picture, {20, 700}), At(picture, {280, 700})) << "the brush left the toadstool";
    // One object only: the restart must not hang the picture twice.
    EXPECT_EQ(Player::FindAll("paint").size(), 1U);
}

TEST_F(PaintGameJourney, FillsLeaveNoFringeAndTheEraserLeavesTheLines)
{
    StartOn("fairyCard");
    const auto isInk = [](Color32 pixel) { return pixel == kInk; };
    // The number of ink pixels before any painting, to be compared once the eraser has crossed the
    // lines.
    const int ink = Count(Canvas(), isInk);
    Pick(*player, "bucket");
    TapPaper({250, 220});

    // Going up from the sky into the cloud, the paint meets solid ink and nothing paler.
    const PixelBuffer filled = Canvas();
    // Climbs from (135, 220) one pixel at a time while the paint is red, and stops at the first
    // other colour. A pale pixel between paint and line would stop it too early and fail the
    // check.
    IVec2 place(135, 220);
    while (At(filled, place) == kRed)
        --place.y;
    EXPECT_EQ(At(filled, place), kInk);
    // Further up, beyond the line, the paper is still bare, so the fill did not leak through.
    EXPECT_EQ(At(filled, {135, 110}), kTransparent);

    Pick(*player, "eraser");
    Stroke({250, 220}, {60, 60});
    EXPECT_EQ(At(Canvas(), {250, 220}), kTransparent);
    EXPECT_EQ(Count(Canvas(), isInk), ink);

    PickSwatch(*player, 2); // which puts the eraser down
    TapPaper({250, 220});
    // This place was erased just before, so the yellow can only come from the last tap.
    EXPECT_EQ(At(Canvas(), {250, 220}), kYellow);
    EXPECT_EQ(At(Canvas(), {300, 30}), kRed) << "a brush took over, not the bucket";
}

TEST_F(PaintGameJourney, TheBucketWorksOnTheBlankSheet)
{
    StartOn("blankCard");
    // A stroke from edge to edge of the 768 high sheet parts it in two, which gives the bucket a
    // border where there are no printed lines.
    Stroke({500, 2}, {500, 766});
    Pick(*player, "eraser");
    TapPaper({200, 200});
    Pick(*player, "bucket");
    PickSwatch(*player, 2);
    Pick(*player, "patternTab"); // which changes nothing until a pattern is chosen
    TapPaper({100, 600});
    // Poured at (100, 600), the paint must reach (200, 200), where the eraser dabbed bare paper,
    // but neither recolour the stroke at x 500 nor pass it to x 800.
    EXPECT_EQ(At(Canvas(), {200, 200}), kYellow);
    EXPECT_EQ(At(Canvas(), {500, 200}), kRed);
    EXPECT_EQ(At(Canvas(), {800, 200}), kTransparent);

    PickSwatch(*player, 1);
    TapPaper({100, 600});
    Shot("paint-blank");
    // Poured over with another colour, the first fill must vanish to the last pixel, its edge
    // along the stroke included.
    EXPECT_EQ(Count(Canvas(), [](Color32 pixel) { return pixel == kYellow; }), 0);
    Pick(*player, "backBtn");
    WaitForRoom(SceneNameType::fairyRoom);
    // Leaving by the back button saves nothing; the other tests save with confirmBtn.
    EXPECT_FALSE(Storage::Exists("paint0.png"));
}

TEST_F(PaintGameJourney, PicturesPaintedAwayFromTheFramesStillGetOne)
{
    MyDataInfo record = Records::TutorialDone();
    // The first picture goes to paint3.png and the index wraps to 0; the second goes to paint0.png
    // and leaves it at 1. The frame count does not wrap and goes from 3 to 5.
    record.nowPaintIndex = record.nowPaintFrameCount = 3;
    // Two pictures make this 20 and then 21, and only the 20 is reported.
    record.paintGameWinTimes = 19;
    Play(record);
    Enter(SceneNameType::backyard);
    for (const char* card : {"whaleCard", "cakeCard"}) {
        EnterGame();
        Choose(*player, card);
        Pick(*player, "confirmBtn");
        WaitForRoom(SceneNameType::backyard);
    }
    EXPECT_THAT(Storage::List(".png"), testing::ElementsAre("paint0.png", "paint3.png"));
    EXPECT_EQ(SavedRecord().nowPaintIndex, 1);
    EXPECT_EQ(SavedRecord().nowPaintFrameCount, 5);
    EXPECT_THAT(Take(Happening::Analytics), testing::AllOf(Contains("艺术填色涂20次的人数"),
                                                           Not(Contains("艺术填色涂21次的人数"))));
}

TEST_F(PaintGameJourney, APictureThatCannotBeWrittenMovesNoCounterAndKeepsTheOlderOne)
{
    StartOn("kittenCard");
    // A folder with something in it stands under the picture's own name, so no file can be put
    // there.
    std::filesystem::create_directories(CurrentHost().Paths().data / "paint0.png" / "inTheWay");
    Pick(*player, "confirmBtn");
    EXPECT_THAT(Take(Happening::Error), Contains(HasSubstr("paint0.png")));
    WaitForRoom(SceneNameType::fairyRoom);
    std::filesystem::remove_all(CurrentHost().Paths().data / "paint0.png");

    // Room for an older picture, but not for the whole of a new one.
    constexpr rlim_t kRoomOnDisk = 4096;
    // Sixteen bytes, well within the limit of 4096, so this write succeeds before the limit is
    // set.
    const std::string older = "an older picture";
    ASSERT_TRUE(Storage::Write("paint0.png", older));
    EnterGame();
    Choose(*player, "kittenCard");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays as it was, which lets the usual limit be
    // set again afterwards.
    const rlimit tight{kRoomOnDisk, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it turns
    // into a failed write that the game can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Pick(*player, "confirmBtn");
    // Lifted straight after the tap, because the limit holds for every file this process writes.
    // The saving therefore has to happen within Pick.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(Take(Happening::Error), Contains(HasSubstr("paint0.png")));
    WaitForRoom(SceneNameType::fairyRoom);
    EXPECT_EQ(Storage::Read("paint0.png"), older);

    // Checked after both failures, so neither of them may have counted.
    EXPECT_EQ(SavedRecord().nowPaintIndex, 0);
    EXPECT_EQ(SavedRecord().nowPaintFrameCount, 0);
    EXPECT_EQ(SavedRecord().paintGameWinTimes, 0);
    EXPECT_THAT(Take(Happening::Sound), Not(Contains("paintFinished")));
}

} // namespace
} // namespace dewdrop
