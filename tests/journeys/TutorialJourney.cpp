/*
 * Plays the tutorial by doing only what the hint hand shows, from new, interrupted and damaged
 * records and after random touches. Relaunch starts the game on a chosen record,
 * FollowTheHandUntil copies gestures up to a given point, and Finish plays to the end and checks
 * the resulting record. When the hand leads nowhere, GiveUp throws with the seed, width and record
 * needed to play the case again. An environment variable widens the runs over screen shapes and
 * seeds.
 */
#include "fairies/FairyPlay.h"
#include "fairies/eggs/FairyFamily.h"
#include "fairies/tutorial/NoobGuideProgress.h"
#include "foundation/panels/GameUI.h"
#include "foundation/rooms/DontDestory.h"
#include "house/furniture/InterFurniture.h"
#include "platform/native/desktop/SystemAlert.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Storage.h"
#include "play/camera/MoveCam.h"
#include "playtest/CopyHand.h"
#include "playtest/Look.h"
#include "playtest/random/RandomPlayer.h"

#include <cstdlib>

namespace dewdrop {
namespace {

using enum NoobGuideEnum;
using enum FairyType;
using NoobGuideProgress::Reached;

// The first shape is the one the short form uses, so the order matters.
constexpr IVec2 kShapes[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}};

/// DEWDROP_TUTORIAL_SEEDS=N plays the long form: every screen shape, and N children at each step.
int LongFormSeeds()
{
    // Text that is not a number becomes 0 in atoi and so means the short form, just as an unset
    // variable does.
    const char* seeds = std::getenv("DEWDROP_TUTORIAL_SEEDS");
    return seeds ? std::atoi(seeds) : 0;
}

std::vector<IVec2> ShapesToTry()
{
    // The short form takes one element, 1440 by 1080; the long form takes the whole array.
    return {kShapes, kShapes + (LongFormSeeds() > 0 ? std::size(kShapes) : 1)};
}

/// A child who knows the title screen's play button, and beyond that only does as the hand does.
class TutorialJourney : public FairyPlay {
protected:
    // The size is set before Restart and the record is put in place before Play, so the room is
    // entered with both. Without a stored text the child starts on a first-run record.
    void Relaunch(IVec2 size, const std::optional<std::string>& stored = {})
    {
        options.size = size;
        Restart();
        SaveReadInfo::Instance().CreateJson(stored ? Parse(*stored) : MyDataInfo::FirstRun());
        Play();
    }

    // The text must be valid JSON, as the parse result is dereferenced unchecked.
    static MyDataInfo Parse(const std::string& text)
    {
        Reader reader("record");
        return MyDataInfo::FromJson(*Json::Parse(text), reader);
    }

    // Throws instead of asserting, because a fatal assertion would only leave the innermost helper
    // and the loops around it would go on.
    [[noreturn]] void GiveUp(const std::string& why)
    {
        Shot("tutorial_stuck");
        throw std::runtime_error(fmt::format("{}, with seed {} at width {} and this record: {}",
                                             why, options.seed, options.size.x,
                                             SavedRecord().ToJson().Dump()));
    }

    // Copies one gesture. A gesture or a random touch may have led back to the title, where no
    // hand helps, so the play button is pressed there before the lesson is judged.
    void CopyTheHand()
    {
        const HandLesson lesson =
            CopyHand(*player, kPatienceSeconds, [] { return IsOver() || Look::IsAtTitle(); });
        if (Look::IsAtTitle())
            Tap("enterBtn");
        else if (lesson == HandLesson::offScreen)
            GiveUp("The hand is off the screen");
        else if (lesson == HandLesson::neverShown && !IsOver())
            GiveUp("The hand shows nothing that can be done");
    }

    void FollowTheHandUntil(const std::function<bool()>& isDone)
    {
        // The condition is tested before each gesture, so a step already reached costs none.
        // Counting from 0, gestures 0 to 80 are copied and the next round gives up.
        for (int gestures = 0; !isDone(); ++gestures) {
            if (gestures > kPatienceGestures)
                GiveUp("Following the hand leads nowhere");
            CopyTheHand();
        }
    }

    void Finish()
    {
        FollowTheHandUntil(IsOver);
        // The last step may fall into a room switch, so the checks below wait until it is over.
        Await([] { return !DontDestory::Instance().IsSwitching(); }, "the next room");
        for (const FairyType type : {a1, a2})
            EXPECT_TRUE(FairyFamily::IsHatched(type));
        EXPECT_TRUE(FairyFamily::IsOwned(a6));
        // Compares the whole list, so a step that was skipped or recorded twice fails here even
        // though the tutorial counts as finished.
        EXPECT_EQ(SavedRecord().finNoobGuide, EnumValues<NoobGuideEnum>());
        EXPECT_FALSE(Player::Find("NoobGuideCtrl"));
    }

    static bool IsOver() { return NoobGuideProgress::IsFinished(); }

    /// Well short of a fairy's nap.
    static constexpr int kPatienceSeconds = 15;
    static constexpr int kPatienceGestures = 80;
};

TEST_F(TutorialJourney, TheHandLeadsThroughAtEveryScreenShapeAndThenTheGameIsOpen)
{
    for (const IVec2 shape : kShapes) {
        Relaunch(shape);
        EXPECT_EQ(SavedRecord().coinNum, 0);
        EXPECT_FALSE(Player::Find("fairyBtn") || Player::Find("miniGameBtn"));
        EXPECT_FALSE(MoveCam::Instance().canUse);
        for (int gesture = 0; gesture < kPatienceGestures && !IsOver(); ++gesture) {
            // The result is not checked, as CopyTheHand gives up by itself if no hand comes; the
            // wait is there to get the hand into the picture.
            player->WaitUntil([] { return bool(Player::Find("HintHand")); }, 10);
            Shot(fmt::format("tutorial_{}_{:02}", shape.x, gesture));
            CopyTheHand();
        }
        // Plays on if the loop above ran out of gestures, and otherwise goes straight to the
        // checks.
        Finish();

        EXPECT_EQ(SavedRecord().coinNum, 30);
        EXPECT_TRUE(Player::Find("miniGameBtn") && MoveCam::Instance().canUse);
        EXPECT_TRUE(FairyOf(a1)->CanDo(FairyPurposeType::furnPlay));
        OpenCabin();
        Tap("closeBtn");
        EXPECT_FALSE(Player::Find("UI_FairyCabin"));
    }
}

TEST_F(TutorialJourney, CanBeFinishedAfterTheAppIsClosedOrKilledInAnyFrame)
{
    // Closing saves what is in memory; a kill leaves what was saved last.
    std::vector<std::string> records;
    const auto keep = [&records](const std::string& text) {
        // Most frames change nothing in the record, and each text kept here costs a replay for
        // every shape, so equal texts are kept once.
        if (std::ranges::count(records, text) == 0)
            records.push_back(text);
    };
    Relaunch(kShapes[0]);
    player->afterFrame = [&] {
        keep(SavedRecord().ToJson().Dump());
        keep(*Preferences::Get(SaveReadInfo::kKey));
    };
    Finish();
    // Guards the test itself: with few records collected, the replays below would prove little.
    EXPECT_GT(records.size(), 15u);

    for (const IVec2 shape : ShapesToTry()) {
        for (const std::string& record : records) {
            SCOPED_TRACE(record);
            Relaunch(shape, record);
            // A grown fairy must be there after loading and one still in her egg must not, so the
            // two sides are compared as booleans.
            for (const OwnedFairyDetail& owned : Parse(record).ownedFairys)
                EXPECT_EQ(bool(FairyOf(owned.fairyType)), owned.isGrowUp);
            // Records from the last frames can already be finished and then have nothing left to
            // follow.
            if (!IsOver())
                Finish();
        }
    }
}

TEST_F(TutorialJourney, GoesOnAfterAKillBetweenAnEggsSaveAndItsMilestone)
{
    MyDataInfo record = MyDataInfo::FirstRun();
    // The fairy is grown but the list of finished steps is still empty, which is the state between
    // the two saves.
    record.FindFairy(a1)->isGrowUp = true;
    Relaunch(kShapes[0], record.ToJson().Dump());
    EXPECT_EQ(Player::FindAll("FurnGiftBox").size(), 3u);

    record.finNoobGuide = {openFirstEgg, getFurn};
    // The same gap one egg later: a2 is owned, but getSecondEgg is not among the steps and must be
    // worked out on loading.
    record.ownedFairys.push_back(FairyFamily::NewEgg(a2));
    Relaunch(kShapes[0], record.ToJson().Dump());
    EXPECT_TRUE(Reached(getSecondEgg));
    Finish();
}

TEST_F(TutorialJourney, ARecordThatHasLostItsStepsGoesOnFromWhatItHoldsAndKeepsIt)
{
    using enum FurnBaseNameType;
    MyDataInfo record = MyDataInfo::FirstRun();
    record.FindFairy(a1)->isGrowUp = true;
    record.ownedFairys.push_back(FairyFamily::NewEgg(a2));
    record.coinNum = 30;
    record.unlockFurnDic[SceneNameType::fairyRoom] = {
        {furn_trampoline, true, FurnGiftType::furnGiftBox1},
        {furn_xjyyy, true, FurnGiftType::furnGiftBox1}};
    const std::string lost = R"("finNoobGuide":[],)";
    std::string text = record.ToJson().Dump();
    // If the record were written differently, find would give npos and erase would throw; this
    // says plainly that the field was not found.
    ASSERT_NE(text.find(lost), std::string::npos);
    text.erase(text.find(lost), lost.size());

    options.size = kShapes[0];
    Restart();
    // The steps must not come back from the backup, so it goes before the shortened text is
    // written. The text is written directly because a MyDataInfo would put the field in again.
    Storage::Remove("prefs/data.backup");
    Storage::Write("prefs/data", text);
    Play();

    EXPECT_THAT(Take(Happening::Error),
                testing::ElementsAre(testing::HasSubstr("finNoobGuide: missing")));
    EXPECT_TRUE(Reached(getSecondEgg));
    EXPECT_EQ(SavedRecord().coinNum, 30);
    EXPECT_EQ(SavedRecord().unlockFurnDic[SceneNameType::fairyRoom].size(), 2u);
    Finish();
    // A first run goes from 0 to 30 coins; this record already holds 30, so finishing must not pay
    // them a second time.
    EXPECT_EQ(SavedRecord().coinNum, 30);
}

TEST_F(TutorialJourney, CanBeFinishedAfterRandomTouchesAtAnyStep)
{
    // The points at which the random touches begin, in the order the tutorial reaches them; the
    // first holds at once and so means the very start.
    const std::function<bool()> steps[] = {
        [] { return true; },
        [] { return bool(Player::Find("FurnGiftBox")); },
        [] { return Reached(getFurn); },
        [] { return bool(Player::Find("UI_FairyCabin")); },
        [] { return Reached(getSecondEgg); },
        [] { return Reached(getCombinFurn); },
        [] { return bool(Player::Find("lStand")); },
        [] { return SavedRecord().isUnlockYardDoor; },
        [] { return Room() == SceneNameType::backyard; },
    };
    const float seconds = LongFormSeeds() > 0 ? 300 : 30;
    unsigned seed = 0;
    for (const IVec2 shape : ShapesToTry()) {
        // Runs at least one child. The short form makes 1 shape x 1 child x 9 steps = 9 runs; with
        // N=2 it is 3 x 2 x 9 = 54.
        for (int child = 0; child < std::max(1, LongFormSeeds()); ++child) {
            for (const auto& hasComeToStep : steps) {
                // The seed goes up here, before it is used, so the trace, the options and the
                // random player of one run share the same number.
                SCOPED_TRACE(fmt::format("seed {} at width {}", ++seed, shape.x));
                options.seed = seed;
                Relaunch(shape);
                FollowTheHandUntil(hasComeToStep);
                RandomPlayer(*player, seed).Mash(seconds, IsOver);
                // Mash stops early if the touches happen to complete the tutorial; Finish then
                // only checks the outcome.
                Finish();
            }
        }
    }
}

TEST_F(TutorialJourney, LeavingTheRoomDoesNotLiftTheLocks)
{
    Relaunch(kShapes[1]);
    Tap("backBtn");
    WaitForRoom(SceneNameType::startGame);
    EXPECT_FALSE(Player::Find("HintHand"));
    Tap("enterBtn");
    WaitForRoom(SceneNameType::fairyRoom);
    // The same locks as on a first entry; coming back through the title must not count as
    // progress.
    EXPECT_FALSE(Player::Find("fairyBtn") || Player::Find("foodPanelBtn"));
    EXPECT_FALSE(MoveCam::Instance().canUse);
}

TEST_F(TutorialJourney,
       TheHandShowsTheWayOutOfPagesAndPanelsAndThenOnlyTheSecondEggAnswersInTheCabin)
{
    Relaunch(kShapes[1]);
    // The parents' menu is open to every finger, and its map of games hides the whole room.
    for (const char* button : {"btnSetting", "btnContact", "bigMapBtn"})
        Tap(button);
    Await("BigMap");
    GameUI::Instance().ShowUI(UIPanelEnum::UI_HintBackFairyRoomBuyEgg);
    bool answered = false;
    // Covers the pages already open with a dialog. The flag turns true only for answer 0, "Not
    // now", so the hand has to lead to that button.
    SystemAlert::Show("Review", "Do you enjoy it?", {"Not now", "Yes!"},
                      [&answered](int answer) { answered = answer == 0; });
    FollowTheHandUntil([] { return bool(Player::Find("UI_FairyCabin")); });
    EXPECT_TRUE(answered);

    Tap("closeBtn");
    // Neither the hatched fairy nor the egg on sale may answer: the cabin stays open and a3 stays
    // unowned.
    Tap(OnSeat(a1, "fairy_a1"));
    Tap(OnSeat(a3, "uiHandle"));
    EXPECT_TRUE(Player::Find("UI_FairyCabin"));
    EXPECT_FALSE(FairyFamily::IsOwned(a3));
}

TEST_F(TutorialJourney, TheDragHintOutlastsAThirdFairyAndOneWhoHasStrayedOrIsOnFurniture)
{
    Relaunch(kShapes[0]);
    Hatch(ng1);
    // Hatching another fairy first must leave the first egg in its place and its step still open.
    EXPECT_TRUE(Await("fairyEgg_a1")->IsWithin(Await("firstEggPar")));
    EXPECT_EQ(Await("fairyEgg_a1")->LocalPosition(), Vec3(0));
    EXPECT_FALSE(Reached(openFirstEgg));
    EXPECT_FALSE(FairyOf(ng1)->CanDo(FairyPurposeType::eat));
    FollowTheHandUntil([] { return bool(Player::Find("lStand")); });

    // Puts each fairy where she could upset the hint: the extra one on the stand, a2 far off to
    // the left, a1 on the trampoline.
    PutOnStand(ng1, "lStand");
    Carry(FairyOf(a2), {-22, -3});
    Carry(FairyOf(a1), Await("furn_trampoline")->Position() + Vec3(0, 0.8f, 0));
    // Without this the carry could miss and the test would pass without a fairy on furniture.
    ASSERT_TRUE(FairyOf(a1)->parentVessel.As<InterFurniture>());
    Finish();
}

TEST_F(TutorialJourney, AFairyWhoIsNeededOnTheMachineOnlyTakesACatnap)
{
    Relaunch(kShapes[1]);
    FollowTheHandUntil([] { return bool(Player::Find("lStand")); });
    PutOnStand(a1, "lStand");
    Carry(FairyOf(a2), Await("furn_xjyyy")->Position() + Vec3(0, 0.8f, 0));
    Wait(2);
    ASSERT_TRUE(FairyOf(a2)->parentVessel.As<InterFurniture>());
    // Once a2 is known to be on the furniture, the hand must show up again before the tutorial is
    // played to its end.
    Await("HintHand", 5);
    Finish();
}

} // namespace
} // namespace dewdrop
