/*
 * Plays the picture search from its intro card through wins, time-outs and early exits. The
 * helpers read the state from what is on screen: the target from the picture under the glass, the
 * remaining time from the fill of the bar. They therefore work only once Start has brought the
 * level up. Finding targets until the win panel appears finishes a level, and taking no action
 * lets the clock lead to the fail panel.
 */
#include "journeys/MiniGameJourney.h"
#include "minigames/room/IMiniGame.h"
#include "platform/ui/Image.h"

namespace dewdrop {
namespace {

class SearchGameJourney : public MiniGameJourney {
protected:
    SearchGameJourney()
    {
        Play(Records::AllOpen());
        Open("searchCard");
    }

    // Waits for the progress bar to appear and then half a second more, so the opening zoom is
    // over before a test taps a picture.
    void Start()
    {
        Tap("hintBegin");
        Await("progressPar");
        Wait(0.5f);
    }

    /// The pictures in the field that look like the one under the magnifying glass, or that do not.
    static std::vector<Ref<Object>> Pictures(bool wanted)
    {
        const std::string target(Player::Find("preImage")->Get<Image>()->sprite.Name());
        std::vector<Ref<Object>> pictures = Player::FindAll("ST_StuffItem");
        // Pictures are compared by sprite name. One is dropped when its match differs from what
        // was asked, so passing false keeps exactly those that are not the target.
        std::erase_if(pictures, [&](const Ref<Object>& picture) {
            return (picture->Get<Image>()->sprite.Name() == target) != wanted;
        });
        return pictures;
    }

    /// How many it took.
    int FindAllTargets()
    {
        int found = 0;
        // The limit of 20 keeps a level that never ends from hanging the test. Every round expects
        // exactly one match, and at(0) throws if there is none.
        for (; found < 20 && !Player::Find("winPanel"); ++found) {
            EXPECT_EQ(Pictures(true).size(), 1u);
            Tap(Pictures(true).at(0));
            Wait(0.6f);
        }
        return found;
    }

    // A share from 0 to 1; the tests multiply it by 45 to get seconds.
    static float TimeLeft()
    {
        return Player::Find("progressPar")->Find("timeProgress")->Get<Image>()->fillAmount;
    }
};

TEST_F(SearchGameJourney, LevelsGrowHarderAndTheLastOneRepeats)
{
    Shot("search-intro");
    Start();
    std::vector<std::size_t> pictureCounts;
    for (int level = 1; level <= 10; ++level) {
        Shot("search-level" + std::to_string(level));
        pictureCounts.push_back(Player::FindAll("ST_StuffItem").size());
        const int before = SavedRecord().coinNum;
        const int found = FindAllTargets();
        // Read before the win panel is dealt with and compared once the next level is up: the
        // clock must stand still in between and carry over without a refill.
        const float timeLeft = TimeLeft();
        AwaitPanel("winPanel");
        const bool doubled = level % 2 == 0;
        Tap(doubled ? "doubleBtn" : "acceptText");
        Await([] { return !Player::Find("winPanel"); }, "the next level");
        // Accepting pays 2 coins for each find in all, doubling pays 3. With 5 finds an odd level
        // brings 10 and an even one 15.
        EXPECT_EQ(SavedRecord().coinNum, before + found * (doubled ? 3 : 2));
        EXPECT_NEAR(TimeLeft(), timeLeft, 0.002f);
        Step(2);
        EXPECT_EQ(LoopsPlaying(), 2);
    }
    // From the eighth level on the count stays at 54.
    EXPECT_THAT(pictureCounts, testing::ElementsAre(10, 13, 18, 24, 30, 37, 44, 54, 54, 54));
    EXPECT_EQ(SavedRecord().searchThingWinTimes, 10);
    LeaveAndExpectPeace();
}

TEST_F(SearchGameJourney, EveryScreenShowsEachPictureOfEveryLevel)
{
    for (const IVec2 shape : kScreenShapes) {
        SCOPED_TRACE(shape.x);
        Relaunch(shape, Records::AllOpen());
        Open("searchCard");
        Shot(fmt::format("search_intro_{}", shape.x));
        ExpectOnScreen({"backBtn", "coinPanel", "hintBegin"});
        Start();
        for (int level = 1; level <= 8; ++level) {
            SCOPED_TRACE(level);
            Shot(fmt::format("search_level{}_{}", level, shape.x));
            ExpectOnScreen({"backBtn", "coinPanel", "progressPar", "targetPanel", "preImage"});
            for (const Ref<Object>& picture : Player::FindAll("ST_StuffItem")) {
                // Checked picture by picture, because a crowded level on a narrow screen could
                // push a few over the edge while the panels still fit.
                const Vec2 at = player->PointOn(picture);
                EXPECT_TRUE(at.x > 0 && at.x < static_cast<float>(shape.x) && at.y > 0 &&
                            at.y < static_cast<float>(shape.y));
            }
            FindAllTargets();
            AwaitPanel("winPanel");
            ExpectOnScreen({"backBtn", "doubleBtn", "acceptText", "coinText"});
            Tap("acceptText");
            Await([] { return !Player::Find("winPanel"); }, "the next level");
        }
        // Nothing is tapped after the eighth level, so the time runs out by itself.
        AwaitPanel("failPanel", 60);
        Shot(fmt::format("search_fail_{}", shape.x));
        ExpectOnScreen({"backBtn", "doubleBtn", "acceptText", "maxScoreText"});
        TapAndSettle("acceptText");
        LeaveAndExpectPeace();
    }
}

TEST_F(SearchGameJourney, TimeRunsOutAndIsRefilledOrTheGameStartsAfresh)
{
    Start();
    Wait(10);
    const float before = TimeLeft();
    Tap(Pictures(false).front());
    Step();
    const float afterWrong = TimeLeft();
    Wait(0.3f);
    Tap(Pictures(true).front());
    Wait(0.2f);
    Shot("search-hints");
    // A wrong pick costs about one second of the 45. The right pick then leaves 2.5 seconds more
    // than that, which fits a gain of 3 less the half second waited in between.
    EXPECT_NEAR((before - afterWrong) * 45, 1, 0.2f);
    EXPECT_NEAR((TimeLeft() - afterWrong) * 45, 2.5f, 0.2f);

    AwaitPanel("failPanel", 45);
    EXPECT_EQ(LoopsPlaying(), 1);
    Tap("doubleBtn");
    Step(2);
    EXPECT_GT(TimeLeft(), 0.99f);
    // The refill continues the same level: one of its ten pictures has been found, so nine remain.
    // Declining the next time starts again with all ten.
    EXPECT_EQ(Player::FindAll("ST_StuffItem").size(), 9u);

    AwaitPanel("failPanel", 50);
    EXPECT_EQ(TextAt("failPanel/panel/maxScoreText"), "1");
    TapAndSettle("acceptText");
    EXPECT_EQ(Player::FindAll("ST_StuffItem").size(), 10u);
    EXPECT_EQ(LoopsPlaying(), 1);

    // The opening zoom would end behind the loading overlay, and start the clock.
    TapAndSettle("hintBegin");
    LeaveAndExpectPeace();
}

TEST_F(SearchGameJourney, LeavingAtAnyMomentLeavesNothingBehind)
{
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"during the opening zoom",
         [this] {
             // Start is not used here, since it would wait until the zoom is over.
             Tap("hintBegin");
             Wait(0.5f);
         }},
        {"after a wrong pick",
         [this] {
             Start();
             Tap(Pictures(false).front());
         }},
        {"while the coins fly",
         [this] {
             Start();
             FindAllTargets();
             AwaitPanel("winPanel");
             Tap("doubleBtn");
             Wait(0.3f);
         }},
        {"when the time is up",
         [this] {
             Start();
             AwaitPanel("failPanel", 45);
         }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        // The constructor opened the game for the first moment; for the later ones it has been
        // left and must be opened again.
        if (!FindInScene<IMiniGame>())
            Open("searchCard");
        reach();
        LeaveAndExpectPeace();
        EXPECT_FALSE(Player::Find("ST_StuffItem"));
        EXPECT_FALSE(Player::Find("ST_ShortHint"));
    }
}

TEST_F(SearchGameJourney, FieldZoomsAndPansWithoutPickingAndComesBackIntoView)
{
    Start();
    const Ref<Object> field = Player::Find("spawn");
    const Vec2 middle = player->ToScreen({0, 0});
    player->Wheel(middle, 30);
    Wait(0.5f);
    // Thirty notches go far past the limit, so the scale must stop at exactly 2.
    EXPECT_EQ(field->LocalScale().x, 2);
    Shot("search-zoomed");

    player->Down(middle - Vec2(400, 0), 0);
    player->Down(middle + Vec2(400, 0), 1);
    Step();
    // The fingers close from 800 pixels apart to 50, a sixteenth. From a scale of 2 that would
    // give 0.125, so the field must stop at its lower limit of 0.75.
    player->Slide(middle + Vec2(-350, 0), 0.5f, 1);
    player->Up(0);
    player->Up(1);
    Wait(1);
    EXPECT_EQ(field->LocalScale().x, 0.75f);

    // Clears the sounds so far, so the silence checked below shows that the drags picked nothing,
    // even the one that begins on the target.
    Take(Happening::Sound);
    const Vec2 target = player->PointOn(Pictures(true).front());
    player->Drag(target, target + Vec2(60, 0));
    for (int i = 0; i < 3; ++i)
        player->Drag({400, 800}, {1800, 200});
    Wait(1.5f);
    Shot("search-panned");
    EXPECT_THAT(Take(Happening::Sound), testing::IsEmpty());
    // After three long drags to the right the field must have drifted back, with this point within
    // 30 pixels of the middle of the screen.
    EXPECT_LT(Distance(player->ToScreen(field->Find("ldPoint")->Position()), middle), 30);
}

} // namespace
} // namespace dewdrop
