/*
 * Switches rooms through DontDestory and its loading overlay and checks what an observer can see:
 * the order and frame of the MyEvent notices, the way back held in sceneNameLayer, rooms loaded
 * from content, and the visits that are reported. A test first opens a scene with Open or
 * OpenWithRoomFiles, which also subscribes the log, and then calls Go for each switch, which steps
 * the player until the switcher is idle. The switcher, MyGlobal, the events and the saved record
 * are reached as shared state, so content and record values have to be set before the step that
 * reads them.
 */
#include "foundation/analytics/MyFlurry.h"
#include "foundation/core/MyEvent.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/Loading.h"
#include "foundation/rooms/MyGlobal.h"
#include "minigames/room/MiniGameRoom.h"
#include "platform/ui/Image.h"
#include "support/AppTest.h"

namespace dewdrop {

namespace {

using enum SceneNameType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Bare rooms behind the real overlay.
class RoomSwitchTest : public AppTest {
protected:
    void Open(std::string_view global = R"({
        "components": {"MyGlobal": {"sceneObj": ["fairyRoom", "startGame", "backyard", "miniGame"]}},
        "children": [{"name": "fairyRoom", "active": false}, {"name": "startGame"},
                     {"name": "backyard", "active": false}, {"name": "miniGame", "active": false}]})")
    {
        camera = Build(R"({"components": {"Camera": {}}})");
        Build(global);

        // Subscribed after the scene is built but before its first step, so the notices that
        // announce the opening room are logged too.
        MyEvent& events = MyEvent::Instance();
        events.startLoadingScene.Add(AppOwner(), [this] { Note("start"); });
        events.GetMyData.Add(AppOwner(), [this] { Note("data"); });
        events.onEnableScene.Add(AppOwner(), [this](SceneNameType) { Note("enable"); });
        events.LoadSceneDone_B.Add(AppOwner(), [this](SceneNameType) { Note("before"); });
        events.LoadSceneDone.Add(AppOwner(), [this](SceneNameType) { Note("done"); });
        events.CloseLoading.Add(AppOwner(), [this](SceneNameType) { Note("close"); });
        // Frames are counted from the end of the first step. The second that follows lets the
        // opening overlay close, which the timeline puts at frame 32, so a test's own request
        // meets an idle switcher.
        Step();
        firstFrame = FrameCount();
        Wait(1);
    }

    /// Starts in the fairy room, with the backyard and a broken room left to be loaded.
    void OpenWithRoomFiles()
    {
        // The content has to be in place before Open builds the scene. The backyard has a good
        // template, floor2 has one that cannot be parsed, and miniGame has none.
        UseContent({{"tables/config/binary/ClothesConfig.json", "[]"},
                    {"templates/SceneObjs/backyard.json", "{}"},
                    {"templates/SceneObjs/floor2.json", "{ broken"},
                    {"templates/UI/uiLoading.json", R"({"children": [{"name": "progress_hint"},
                        {"name": "fillImg", "components": {"Image": {}}}]})"},
                    {"templates/UI/Loading.json", R"({"active": false,
                        "components": {"Loading": {"loadingPage": "page"}}, "children": [{"name": "Canvas"},
                        {"name": "page", "components": {"LoadingPromoPage": {"enabled": false,
                            "scenery": "scenery"}}, "children": [{"name": "scenery"}]}]})"}});
        // A review would ask for settings, which this content lacks.
        SavedRecord().getInAppReviewList = {true, true};
        // Only the fairy room is listed in sceneObj, so any other room has to come from its
        // template.
        Open(
            R"({"components": {"MyGlobal": {"sceneObj": ["fairyRoom"]}}, "children": [{"name": "fairyRoom"}]})");
    }

    void Note(std::string_view event)
    {
        // An entry reads "frame event room", as in "91 data startGame". The room is the active one
        // at the moment of the notice, not the event's argument, so the log also shows when the
        // active room changes.
        log.push_back(fmt::format("{} {} {}", FrameCount() - firstFrame, event, EnumName(Room())));
    }

    static SceneNameType Room() { return MyGlobal::Instance().ActiveScene_Enum; }
    static DontDestory& Switcher() { return DontDestory::Instance(); }

    // Returns the room that is active once the switch is over, which need not be the one asked
    // for: None with goingIn false goes back along the layer, and a failed load stays put.
    SceneNameType Go(SceneNameType room, bool goingIn)
    {
        Switcher().LoadSceneFakeAsync(room, goingIn);
        EXPECT_TRUE(player->WaitUntil([] { return !Switcher().IsSwitching(); }));
        return Room();
    }

    Ref<Object> camera;
    std::int64_t firstFrame = 0;
    std::vector<std::string> log;
};

/// Drawn every frame at the window's pace, the overlay's pictures come in as they do in play;
/// undrawn, none is ever late. The timeline is the same either way.
class RoomSwitchTimelineTest : public RoomSwitchTest, public testing::WithParamInterface<bool> {};

// Bool() gives false and true, so the timeline runs twice, and the lambda puts Undrawn or Drawn in
// the test's name.
INSTANTIATE_TEST_SUITE_P(DrawnOrNot, RoomSwitchTimelineTest, testing::Bool(),
                         [](const auto& drawn) { return drawn.param ? "Drawn" : "Undrawn"; });

TEST_P(RoomSwitchTimelineTest, NoticesComeInOrderAndOnTime)
{
    player->GetHost().drawsEveryFrame = GetParam();
    player->GetHost().keepsPace = GetParam();
    Open();
    EXPECT_THAT(log, ElementsAre("2 before startGame", "2 done startGame", "32 close startGame"));

    log.clear();
    // Counting restarts here, so the numbers below are frames since the request and not since the
    // opening.
    firstFrame = FrameCount();
    // Moved off centre on purpose, otherwise the check for zero at the end would hold without the
    // switch doing anything.
    camera->SetPosition(Vec2(9, 1));
    Go(fairyRoom, true);
    // The title is still the active room when data is asked for at frame 91; by frame 151 the
    // fairy room has taken over, before the two arrival notices at 153.
    EXPECT_THAT(log,
                ElementsAre("1 start startGame", "91 data startGame", "151 enable fairyRoom",
                            "153 before fairyRoom", "153 done fairyRoom", "181 close fairyRoom"));
    // The overlay closes at frame 181, so the switcher may stay busy for one more frame at most.
    EXPECT_LE(FrameCount() - firstFrame, 182);
    EXPECT_EQ(Vec2(camera->Position()), Vec2(0));
    EXPECT_FALSE(Player::Find("startGame"));
}

TEST_F(RoomSwitchTest, BackRetracesTheWayAndEndsAtTheTitle)
{
    Open();
    Go(fairyRoom, true);
    Go(backyard, true);
    Go(miniGame, true);
    // Going back to a named room leaves startGame and fairyRoom in the layer, so the fairy room is
    // listed although it is also the room on screen.
    EXPECT_EQ(Go(fairyRoom, false), fairyRoom);
    EXPECT_THAT(Switcher().sceneNameLayer, ElementsAre(startGame, fairyRoom));
    Go(backyard, true);
    EXPECT_EQ(Go(None, false), fairyRoom);

    // With nothing left to go back to, None leads to the title instead of failing.
    Switcher().sceneNameLayer.clear();
    EXPECT_EQ(Go(None, false), startGame);
}

TEST_F(RoomSwitchTest, RequestDuringASwitchChangesNothing)
{
    Open();
    log.clear();
    Switcher().LoadSceneFakeAsync(fairyRoom, true);
    // Both kinds of request, going in and going back, are repeated in each frame of the running
    // switch, so no phase of it is left untried.
    while (Switcher().IsSwitching()) {
        Switcher().LoadSceneFakeAsync(backyard, true);
        Switcher().LoadSceneFakeAsync(None, false);
        Step();
    }
    EXPECT_EQ(Room(), fairyRoom);
    EXPECT_EQ(Switcher().lastSceneName, startGame);
    EXPECT_THAT(Switcher().sceneNameLayer, ElementsAre(startGame));
    // One complete switch sends six notices: start, data, enable, before, done and close. A
    // request that was queued and run later would add more.
    EXPECT_EQ(log.size(), 6u);
}

// What drops or walks in the new room before it hears of its arrival is kept between its own ends:
// those of the title would leave it beyond them, where no pan reaches.
TEST_F(RoomSwitchTest, TheNewRoomsEndsHoldFromTheFrameItIsShown)
{
    Open(R"({
        "components": {"MyGlobal": {"sceneObj": ["fairyRoom", "startGame"]}},
        "children": [
          {"name": "fairyRoom", "active": false, "children": [
            {"name": "Left", "position": [-26, -5]}, {"name": "Right", "position": [30, -5]}]},
          {"name": "startGame", "children": [
            {"name": "Left", "position": [-9, -5]}, {"name": "Right", "position": [9, -5]}]}]})");
    const MyGlobal& global = MyGlobal::Instance();
    std::vector<std::string> ends;
    // The ends are read inside onEnableScene, which comes two frames before LoadSceneDone in the
    // timeline. They must already be the new room's own markers: -26 and 30 for the fairy room, -9
    // and 9 for the title.
    MyEvent::Instance().onEnableScene.Add(AppOwner(), [&](SceneNameType) {
        ends.push_back(fmt::format("{} {}", global.leftRange->Position().x,
                                   global.rightDownRange->Position().x));
    });

    Go(fairyRoom, true);
    Go(None, false);
    EXPECT_THAT(ends, ElementsAre("-26 30", "-9 9"));
}

TEST_F(RoomSwitchTest, RoomIsLoadedOnceAndKept)
{
    OpenWithRoomFiles();
    Go(backyard, true);
    const Ref<Object> yard = Player::Find("backyard");
    ASSERT_TRUE(yard);
    Go(None, false);
    // Leaving hides the room and keeps the object, so the reference taken on the first visit stays
    // good.
    EXPECT_FALSE(yard->ActiveSelf());
    Go(backyard, true);
    // Exactly one backyard, and the same object as before, shows that the second visit did not
    // load the template again.
    EXPECT_THAT(Player::FindAll("backyard"), ElementsAre(yard));
}

TEST_F(RoomSwitchTest, MissingOrBrokenRoomLeavesTheChildWhereTheyWere)
{
    OpenWithRoomFiles();
    Go(backyard, true);
    // Going in and going back treat the layer differently, so both have to leave it as it was:
    // just fairyRoom, recorded on the way to the backyard.
    for (const bool goingIn : {true, false}) {
        for (const SceneNameType room : {floor2, miniGame}) {
            EXPECT_EQ(Go(room, goingIn), backyard);
            EXPECT_THAT(Take(Happening::Error), Not(IsEmpty()));
            EXPECT_TRUE(Player::Find("backyard"));
            EXPECT_THAT(Switcher().sceneNameLayer, ElementsAre(fairyRoom));
            // A failed load still has to close the overlay, with the old room as the active one,
            // or the child would be stuck behind it.
            EXPECT_THAT(log.back(), testing::EndsWith("close backyard"));
        }
    }
}

TEST_F(RoomSwitchTest, OverlayWaitsForASlowLoadWithTheMarkerOnTheFill)
{
    Open();
    float loaded = 0.9f;
    bool finished = false;
    // The progress comes from a local variable, so the test decides when the load is complete.
    Loading::Instance().Load_ByProgress({.owner = AppOwner(),
                                         .updateProgressHandle = [&] { return loaded; },
                                         .minDuration = 1,
                                         .finishedHandle = [&] { finished = true; }});
    const auto fill = RectTransform::Of(Player::Find("fillImg"));
    const Ref<Object> marker = Player::Find("progress_hint");
    EXPECT_NEAR(marker->Position().x, fill->WorldRect().min.x, 0.01f);

    // Three seconds is well past the minDuration of 1, so only the progress of 0.9 can be holding
    // the overlay open.
    Wait(3);
    EXPECT_FLOAT_EQ(fill->Get<Image>()->fillAmount, 0.9f);
    EXPECT_FALSE(finished);

    loaded = 1;
    Wait(0.3f);
    EXPECT_TRUE(finished);
    EXPECT_NEAR(marker->Position().x, fill->WorldRect().max.x, 0.01f);
    Wait(0.5f);
    EXPECT_FALSE(Loading::IsShowing());
}

TEST_F(RoomSwitchTest, VisitsAreReportedAndTheSecondAsksForAReview)
{
    MyFlurry::Instance().InitAnalytics();
    SavedRecord().openGameTimes = 1;
    // Drops what was reported up to here, so the list below holds only the visits made in this
    // test.
    Take(Happening::Analytics);
    Open();
    Go(fairyRoom, true);
    EXPECT_THAT(SavedRecord().getInAppReviewList, ElementsAre(false, false));

    // Set before the room is entered, as the visit is reported under the name of the chosen game.
    MiniGameRoom::tarMiniGameType() = MiniGameRoom::MiniGameType::jumpGame;
    Go(miniGame, true);
    Go(None, false);
    // Coming back from the mini game is the second arrival in the fairy room, and it sets the
    // first flag while openGameTimes is 1. The second flag needs another arrival with
    // openGameTimes at 2.
    EXPECT_THAT(SavedRecord().getInAppReviewList, ElementsAre(true, false));
    // Entering gives one report and leaving gives two, the exit and the time spent. The last entry
    // stands alone because that visit is still going on.
    EXPECT_THAT(Take(Happening::Analytics),
                ElementsAre("室内进入", "室内退出", "室内时长", "公主跳跃进入", "公主跳跃退出",
                            "公主跳跃时长", "室内进入"));

    SavedRecord().openGameTimes = 2;
    Go(fairyRoom, true);
    EXPECT_THAT(SavedRecord().getInAppReviewList, ElementsAre(true, true));
}

} // namespace

} // namespace dewdrop
