/*
 * Plays the jump game from the home rooms through falls, revives, retries and wins, and checks
 * score, coins, sound and saved record on the way. The hops come from JumpGamePlay, which steers
 * by the stairs on screen, so the tests need no knowledge of how a tower is laid out. Several
 * tests set jumpGamePlayTimes before a climb starts, because the kind of tower depends on it: low
 * counts give short climbs, and 30 gives the tall one with crumbling stairs.
 */
#include "foundation/audio/AudioManager.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/rooms/DontDestory.h"
#include "house/rooms/CombinRoomBase.h"
#include "house/rooms/FurnGiftBox.h"
#include "journeys/JumpGamePlay.h"
#include "journeys/MiniGameJourney.h"
#include "minigames/jump/Ju_Stair.h"
#include "minigames/jump/JumpGameCtrl.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {
namespace {

using JumpGamePlay::ClimbToTheTop;
using JumpGamePlay::Hop;

class JumpGameJourney : public MiniGameJourney {
protected:
    static std::string Score() { return TextAt("scorePanel/scoreText"); }

    // True when the fairy's position is within 0.1 of that of an "unStrong" object, so it turns
    // false again once she leaves or falls.
    static bool StandsOnBiscuit()
    {
        return std::ranges::any_of(Player::FindAll("unStrong"), [](const Ref<Object>& biscuit) {
            return Distance(biscuit->Position(), Player::Find("Ju_Player")->Position()) < 0.1f;
        });
    }

    // Does not look for a fall between hops; tests that may fall use ClimbToTheTop instead.
    void HopUp(int rows)
    {
        for (int i = 0; i < rows; ++i)
            Hop(*player);
    }
};

TEST_F(JumpGameJourney, WinsUnlockTheFurnitureInOrderAndLeadToEachGiftBox)
{
    Play(Records::TutorialDone({FairyType::a1}));
    for (const auto& piece :
         ConfigManager::Instance().GetConfigModels<FurnUnlockSortConfigModel>()) {
        // Checked against the live record, which gains a piece with each win, so the loop follows
        // the order of the config and passes over what the save began with.
        if (SavedRecord().FindFurniture(piece.sceneType, piece.furnType))
            continue;
        SCOPED_TRACE(EnumName(piece.furnType));
        // Each visit adds to the count, so without this the climbs would grow taller from piece to
        // piece.
        SavedRecord().jumpGamePlayTimes = 0;
        ASSERT_TRUE(JumpGamePlay::WinFromHome(*player));
        WaitForRoom(piece.sceneType);

        // Looked up before the box is opened; the same object must be active after the third tap.
        const Ref<Object> base = CombinRoomBase::Current()->FindFurnBase(piece.furnType);
        const Ref<Object> box = Await("FurnGiftBox");
        EXPECT_TRUE(Camera::Main()->WorldRect().Contains(box->Position()));
        for (int tap = 0; tap < 3; ++tap)
            TapAndSettle("FurnGiftBox");
        EXPECT_TRUE(base->ActiveInTree());
        // The way back must not pile up rooms: one entry is left however many games have been
        // played.
        EXPECT_THAT(DontDestory::Instance().sceneNameLayer,
                    testing::ElementsAre(SceneNameType::startGame));
    }
    // With the whole list unlocked there is nothing more to hand out.
    EXPECT_FALSE(CombinRoomBase::AddAUnlockFurn_sort());
}

TEST_F(JumpGameJourney, DarkEdgeStartsAClimbThatIsLostRevivedRetriedAndWon)
{
    Play(Records::TutorialDone({FairyType::a1}));
    TapDarkEdge();
    Tap("confirmBtn");
    WaitForRoom(SceneNameType::miniGame);
    Shot("jump-start");
    EXPECT_EQ(Player::FindAll("Ju_Stair").size(), 20u);
    EXPECT_EQ(LoopsPlaying(), 1);

    HopUp(2);
    // Two hops and a miss show 3 on the panel, and the revive then brings the score to 4.
    Hop(*player, true);
    AwaitPanel("failPanel");
    Shot("jump-fail");
    EXPECT_EQ(TextAt("failPanel/panel/maxScoreText"), "3");
    TapAndSettle("doubleBtn");
    Wait(0.5f);
    EXPECT_EQ(Score(), "004");

    Hop(*player, true);
    AwaitPanel("failPanel");
    TapAndSettle("acceptText");
    EXPECT_EQ(Score(), "000");
    // The retry builds a new tower, with 30 stairs in place of the first 20, while the loop count
    // stays at one because the restart must not start a second loop on top of the first.
    EXPECT_EQ(Player::FindAll("Ju_Stair").size(), 30u);
    EXPECT_EQ(LoopsPlaying(), 1);

    // Missing the very last stair is as good as reaching it, with an extra life.
    const int before = SavedRecord().coinNum;
    // Twenty-nine hops leave one stair of the thirty, which the next hop misses on purpose.
    HopUp(29);
    Shot("jump-goal");
    Hop(*player, true);
    AwaitPanel("failPanel");
    Tap("doubleBtn");
    AwaitPanel("winPanel");
    Shot("jump-win");
    const int picked = SavedRecord().coinNum - before;
    // With no coins picked up, the sums below would hold even if doubling did nothing.
    ASSERT_GT(picked, 0);
    EXPECT_EQ(TextAt("winPanel/panel/coinText"), "×" + std::to_string(picked));
    Tap("doubleBtn");
    Tap("acceptText");
    ExpectPeace();
    // The coins were already saved once during the climb, and the button adds twice as many again:
    // with 5 picked up, the record goes from before + 5 to before + 15.
    EXPECT_EQ(SavedRecord().coinNum, before + 3 * picked);
    EXPECT_THAT(Take(Happening::Analytics),
                testing::IsSupersetOf({"公主跳跃点激励视频复活的人数", "公主跳跃点重来的人数",
                                       "公主跳跃玩1关的人数", "公主跳跃点激励视频双倍领取的人数"}));
}

TEST_F(JumpGameJourney, EveryScreenShowsTheClimbItsPanelsAndTheGiftItWins)
{
    for (const IVec2 shape : kScreenShapes) {
        SCOPED_TRACE(shape.x);
        Relaunch(shape, Records::TutorialDone({FairyType::a1}));
        // Chosen before the climb, because the win puts this piece into the record and a later
        // search would find the one after it.
        const FurnUnlockSortConfigModel* next = nullptr;
        for (const auto& piece :
             ConfigManager::Instance().GetConfigModels<FurnUnlockSortConfigModel>()) {
            if (!next && !SavedRecord().FindFurniture(piece.sceneType, piece.furnType))
                next = &piece;
        }
        ASSERT_TRUE(next);
        Open("jumpCard");
        Shot(fmt::format("jump_start_{}", shape.x));
        ExpectOnScreen({"backBtn", "restartBtn", "scorePanel", "coinPanel", "meter", "Ju_Player"});
        HopUp(3);
        ExpectOnScreen({"Ju_Player"});
        Hop(*player, true);
        AwaitPanel("failPanel");
        Shot(fmt::format("jump_fail_{}", shape.x));
        ExpectOnScreen({"backBtn", "doubleBtn", "acceptText", "maxScoreText"});
        TapAndSettle("acceptText");
        EXPECT_EQ(Score(), "000");

        // The fairy and the two rows above her stay in view all the way up.
        const Ref<JumpGameCtrl> game = JumpGameCtrl::instance();
        // A fall ends this loop early, and ClimbToTheTop then takes the revive and goes on from
        // there.
        for (int row = 0; row < game->RowCount() && !Player::Find("failPanel"); ++row) {
            Wait(0.4f);
            ExpectOnScreen({"Ju_Player"});
            // Rows count from 0, so before the first hop rows 0 and 1 are the two above her. The
            // minimum keeps the last round inside the list: with 30 rows, round 29 looks at row 29
            // alone.
            for (int above = row; above < std::min(row + 2, game->RowCount()); ++above)
                EXPECT_TRUE(OnScreen(game->stairsEntityList[above].front())) << above;
            Hop(*player);
        }
        ASSERT_TRUE(ClimbToTheTop(*player));
        AwaitPanel("winPanel");
        Shot(fmt::format("jump_win_{}", shape.x));
        ExpectOnScreen({"backBtn", "doubleBtn", "acceptText", "coinText", "wonGift"});
        Tap("acceptText");
        WaitForRoom(next->sceneType);
        Shot(fmt::format("jump_gift_{}", shape.x));
        EXPECT_TRUE(Camera::Main()->WorldRect().Contains(Await("FurnGiftBox")->Position()));
        EXPECT_TRUE(SavedRecord().FindFurniture(next->sceneType, next->furnType));
    }
}

// The tap at 0.15 s comes while she rises and must leave the score at 1. The pair at about 0.37 s
// comes while she lands and must give one more hop, not two, so the score ends at 2.
TEST_F(JumpGameJourney, PressWhileRisingIsIgnoredAndOneWhileLandingIsKept)
{
    Play(Records::TutorialDone({FairyType::a1}));
    Open("jumpCard");
    const Vec2 stair = player->ToScreen(Player::Find("Ju_Stair")->Position());
    player->Tap(stair);
    Wait(0.15f);
    player->Tap(stair);
    Wait(0.22f);
    EXPECT_EQ(Score(), "001");
    player->Tap(stair);
    player->Tap(stair);
    Wait(3);
    EXPECT_EQ(Score(), "002");
}

// The handler is added to the idle entry itself. In three times its length a looping idle would
// complete about three times, and one started afresh would be a different entry.
TEST_F(JumpGameJourney, EachJumpEndsInOneIdleThatIsNotRepeated)
{
    Play(Records::TutorialDone({FairyType::a1}));
    Open("jumpCard");
    const Ref<SkeletonGraphic> fairy = Player::Find("Ju_Player")->GetInChildren<SkeletonGraphic>();
    Hop(*player);
    ASSERT_TRUE(player->WaitUntil([fairy] { return fairy->Current()->Name() == "moren"; }, 2));
    const Ref<TrackEntry> idle = fairy->Current();
    int idles = 0;
    idle->onComplete.Add(fairy, [&idles] { ++idles; });
    Wait(3 * idle->Duration());
    EXPECT_EQ(fairy->Current(), idle);
    EXPECT_EQ(idles, 1);
}

TEST_F(JumpGameJourney, TallestTowerHasCrumblingStairsAndItsScoreCarriesOn)
{
    MyDataInfo record = Records::AllOpen();
    record.jumpGamePlayTimes = 30;
    Play(record);
    Open("jumpCard");
    // The bound of 100 ends the search if no crumbling stair is met, and the check after the wait
    // then fails.
    for (int hop = 0; hop < 100 && !StandsOnBiscuit(); ++hop)
        Hop(*player);
    Wait(1.5f);
    Shot("jump-crumble");
    EXPECT_TRUE(StandsOnBiscuit());
    // The stair still holds after 1.5 s and must have dropped her within the 2 s that follow.
    AwaitPanel("failPanel", 2);

    ASSERT_TRUE(ClimbToTheTop(*player));
    EXPECT_LT(player->RectOf(Player::Find("sky"))->min.y, 0) << "the sky must outlast the tower";
    AwaitPanel("winPanel");
    Tap("acceptText");
    Wait(2);
    EXPECT_FALSE(Player::Find("winPanel"));
    // Accepting this win leads into another climb that keeps the score; the restart button is what
    // sets it to zero, while the best score stays in the record.
    EXPECT_EQ(Score(), "150");
    TapAndSettle("restartBtn");
    EXPECT_EQ(Score(), "000");
    EXPECT_EQ(SavedRecord().jumpGame_maxScore, 150);
    EXPECT_EQ(LoopsPlaying(), 1);
}

TEST_F(JumpGameJourney, LeavingAtAnyMomentLeavesNothingBehind)
{
    Play(Records::AllOpen());
    // Each entry pairs a label for the failure message with the steps that lead to the moment.
    // Nothing runs until the loop calls it, and the plain tap returns at once, whereas Hop would
    // wait until the jump had ended.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"mid-jump", [this] { player->Tap({100, 700}); }},
        {"falling", [this] { Hop(*player, true); }},
        {"on the way to the goal", [this] { HopUp(20); }},
        {"while the coins fly",
         [this] {
             ClimbToTheTop(*player);
             AwaitPanel("winPanel");
             Tap("doubleBtn");
             Wait(0.3f);
         }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        SavedRecord().jumpGamePlayTimes = 0;
        Open("jumpCard");
        reach();
        LeaveAndExpectPeace();
        // However the visit is cut short, it counts as one game.
        EXPECT_EQ(SavedRecord().jumpGamePlayTimes, 1);
    }
}

TEST_F(JumpGameJourney, RestartingAtAnyMomentGivesOneFreshClimb)
{
    Play(Records::AllOpen());
    Open("jumpCard");
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"mid-jump", [this] { player->Tap({100, 700}); }},
        {"falling", [this] { Hop(*player, true); }},
        {"on a crumbling stair",
         [this] {
             // Set before the restart, because that is when the next tower is built.
             SavedRecord().jumpGamePlayTimes = 30;
             TapAndSettle("restartBtn");
             for (int hop = 0; hop < 100 && !StandsOnBiscuit(); ++hop)
                 Hop(*player);
             EXPECT_TRUE(StandsOnBiscuit());
         }},
        {"on the way to the goal",
         [this] {
             SavedRecord().jumpGamePlayTimes = 0;
             TapAndSettle("restartBtn");
             HopUp(20);
         }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        reach();
        // Read after the moment is reached, so that coins picked up on the climb are not taken for
        // coins given by the restart.
        const int coins = SavedRecord().coinNum;
        Tap("restartBtn");
        // Long enough for a fall, a crumbling stair or a win left over from the old climb to show
        // itself in the checks below.
        Wait(3);
        EXPECT_EQ(Score(), "000");
        EXPECT_EQ(LoopsPlaying(), 1);
        EXPECT_EQ(AudioManager::Instance().musicAudioSource->Volume(), 0);
        EXPECT_EQ(SavedRecord().coinNum, coins);
        EXPECT_FALSE(Player::Find("failPanel"));
        // The new climb must also answer to touch, and count from 1.
        Hop(*player);
        EXPECT_EQ(Score(), "001");
    }
    LeaveAndExpectPeace();
}

} // namespace
} // namespace dewdrop
