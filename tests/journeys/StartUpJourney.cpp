/*
 * Drives the app by touch from launch through the title screen into the fairy room and back, and
 * checks what the player meets on the way: rooms, sounds, analytics, links and the saved record.
 * The tests take reported events from the fixture by kind with Take. Saved state is read either
 * through SavedRecord or, with Stored, straight from the preferences.
 */
#include "foundation/panels/CT_CoinPanel.h"
#include "journeys/Journey.h"
#include "platform/storage/Preferences.h"

namespace dewdrop {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

using StartUpJourney = Journey;

// Reads the text under "data" itself, so a test sees what has been written; a missing entry or
// text that does not parse gives a default Json.
Json Stored()
{
    return Json::Parse(Preferences::Get("data").value_or("")).value_or(Json());
}

TEST_F(StartUpJourney, LogoLeftAloneGivesWayToTheTitle)
{
    player->Launch();
    Wait(2);
    EXPECT_EQ(Room(), SceneNameType::None);
    Shot("logo");

    WaitForRoom(SceneNameType::startGame);
    Wait(1);
    Shot("title");
    EXPECT_THAT(Take(Happening::Sound), Contains("bgMusic"));
    EXPECT_FALSE(Player::Find("backBtn"));
    EXPECT_FALSE(Player::Find("coinPanel"));
}

TEST_F(StartUpJourney, TapSkipsTheLogoAndTheRatingButtonOpensTheStore)
{
    OpenTitle();
    // An untouched launch is still on the logo after two seconds, so a smaller time means the tap
    // cut it short.
    EXPECT_LT(GameTime(), 2);

    Tap("rateBtn");
    EXPECT_THAT(Take(Happening::Link),
                ElementsAre("market://details?id=com.example.dewdropcottage&showAllReviews=true"));
}

TEST_F(StartUpJourney, PlayBackAndPlayAgainOnAnotherDay)
{
    SaveReadInfo::Instance().CreateJson(Records::TutorialDone());
    OpenTitle();
    Tap("enterBtn");
    Wait(1.5f);
    Shot("loading");
    EXPECT_TRUE(Player::Find("progress_hint"));
    WaitForRoom(SceneNameType::fairyRoom);
    Shot("hud");
    EXPECT_TRUE(Player::Find("infinityCoin"));

    Tap("backBtn");
    Wait(1.4f);
    Shot("promo");
    EXPECT_TRUE(Player::Find("loadingPage"));
    WaitForRoom(SceneNameType::startGame);
    EXPECT_FALSE(Player::Find("backBtn"));
    EXPECT_THAT(Take(Happening::Sound), Contains("BackBtn"));
    EXPECT_THAT(Take(Happening::Analytics),
                IsSupersetOf({"开始按钮", "室内进入", "室内退出", "室内时长"}));

    Restart();
    Play();
    // One launch and one room entry came before the restart and one of each after it, so both
    // counts had to survive it.
    EXPECT_EQ(SavedRecord().openGameTimes, 2);
    EXPECT_EQ(SavedRecord().GetInRoom, 2);
}

TEST_F(StartUpJourney, FirstSwitchOfTheFirstRunIsSaved)
{
    OpenTitle();
    EXPECT_TRUE(Stored()["firstInGame"].AsBool());
    Tap("enterBtn");
    Await([] { return Room() == SceneNameType::fairyRoom; }, "the fairy room");
    EXPECT_FALSE(Stored()["firstInGame"].AsBool());
    EXPECT_EQ(Stored()["openGameTimes"].AsInteger(), 1);
}

TEST_F(StartUpJourney, TouchesDoNotReachThroughTheLoadingOverlay)
{
    OpenTitle();
    Tap("enterBtn");
    Step(2);
    // Drops what the tap on play has reported, so that the checks below see only the two taps made
    // under the overlay.
    Take(Happening::Analytics);

    Tap("rateBtn");
    Tap("enterBtn");
    EXPECT_THAT(Take(Happening::Link), testing::IsEmpty());
    EXPECT_THAT(Take(Happening::Analytics), testing::IsEmpty());
}

} // namespace

} // namespace dewdrop
