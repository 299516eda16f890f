/*
 * Plays the catching mini-game with a finger and reads clock, score and panels back from the
 * screen. `Steer` holds the basket under the lowest thing that a filter wants, and
 * `CatchTreatsUntil` repeats it with an extra life after each failure. The tests build on these to
 * reach a win, a crash or an empty basket, and then check the save, the sounds and what is left
 * after leaving. Several share a `crashed` lambda that empties the gathered sounds as it counts,
 * so one crash is reported only once.
 */
#include "journeys/MiniGameJourney.h"
#include "minigames/catch/CT_SpawnStuff.h"
#include "minigames/catch/CatchThingCtrl.h"
#include "platform/ui/Image.h"

namespace dewdrop {
namespace {

class CatchGameJourney : public MiniGameJourney {
protected:
    // Runs before each test body, so a test begins with the game already open and its count-in
    // under way.
    CatchGameJourney()
    {
        Play(Records::AllOpen({FairyType::a3}));
        Open("catchCard");
    }

    // Both halves are padded to two digits, so comparing the strings compares the times: "00:39"
    // sorts before "00:40".
    static std::string Clock() { return TextAt("cdPanel/cdTimeText"); }
    static int Score() { return std::stoi(TextAt("scorePanel/scoreText")); }
    // Judged by the picture and not by `stuffType`, so an item whose type alone is changed still
    // counts as a treat here.
    static bool IsRock(Ref<Object> item)
    {
        return item->Get<Image>()->sprite.Name().starts_with("rock");
    }
    static bool IsTreat(Ref<Object> item) { return !IsRock(item); }

    /// Keeps the basket under the lowest wanted thing, until `done` or the fail panel.
    void Steer(bool (*wanted)(Ref<Object>), const std::function<bool()>& done)
    {
        // The finger goes down once and stays down; the condition below moves it at each poll
        // until the wait ends.
        player->Down(player->PointOn(Player::Find("basket")));
        Await(
            [&] {
                // With nothing wanted in play, the finger and the basket stay where they are.
                if (const Ref<Object> item = LowestAboveBasket(wanted))
                    player->Move(player->PointOn(item));
                // `done` is asked at each poll, even with the fail panel up, because it stands
                // first. A `done` that empties the sounds therefore uses them up here.
                return done() || Player::Find("failPanel");
            },
            "the end of the catching", 70);
        player->Up();
        Step();
    }

    /// Takes an extra life after each rock.
    void CatchTreatsUntil(const std::function<bool()>& done)
    {
        // `done` is asked again after `Steer` has returned, so it has to stay true once reached,
        // as a clock time or an open panel does. If it is still false, the fail panel ended the
        // steering.
        for (Steer(IsTreat, done); !done(); Steer(IsTreat, done)) {
            AwaitPanel("failPanel");
            Tap("doubleBtn");
        }
    }

    Ref<Object> LowestAboveBasket(bool (*wanted)(Ref<Object>)) const
    {
        // The lowest item above the basket is the next to arrive. Those already past it or not yet
        // on the screen are left out, since following them would cost a catch.
        const float basketY = Player::Find("basket")->Position().y;
        Ref<Object> lowest;
        for (const Ref<Object>& item : Player::FindAll("CT_StuffItem")) {
            const float y = item->Position().y;
            const bool inPlay = y > basketY && player->PointOn(item).y > 0;
            if (inPlay && wanted(item) && (!lowest || y < lowest->Position().y))
                lowest = item;
        }
        return lowest;
    }

    // Only the view is captured, not its text, so `word` has to outlive the returned function. The
    // string literals passed here do.
    static std::function<bool()> Shows(std::string_view word)
    {
        return [word] { return static_cast<bool>(Player::Find(word)); };
    }
};

TEST_F(CatchGameJourney, AMinuteOfCatchingWinsAndTheScoreCarriesOn)
{
    Wait(1);
    Shot("catch-count-in");
    const int before = SavedRecord().coinNum;
    // Pauses the steering twenty seconds in for a picture of the game in play, then goes on to the
    // end.
    CatchTreatsUntil([] { return Clock() <= "00:40"; });
    Shot("catch-play");
    CatchTreatsUntil(Shows("winPanel"));
    AwaitPanel("winPanel");
    Shot("catch-win");
    const int score = Score();
    // The picked coins are already in the save when the win panel opens. Had 7 been picked, the
    // save would stand at `before` + 7 here and at `before` + 14 once the reward is accepted.
    const int picked = SavedRecord().coinNum - before;
    EXPECT_GT(score, 20);
    EXPECT_GT(picked, 0);
    EXPECT_EQ(SavedRecord().catchThingGame_maxScore, score);
    EXPECT_EQ(SavedRecord().catchThingWinTimes, 1);

    Tap("acceptText");
    Await("howTo");
    Step(2);
    EXPECT_EQ(SavedRecord().coinNum, before + 2 * picked);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(Clock(), "01:00");
    EXPECT_EQ(LoopsPlaying(), 0);

    // The count-in would end behind the loading overlay, and start the tune.
    Wait(4);
    LeaveAndExpectPeace();
}

TEST_F(CatchGameJourney, RockEndsTheRunUntilAnExtraLifeResumesItsClock)
{
    const auto crashed = [this] { return std::ranges::count(Take(Happening::Sound), "catchRock"); };
    Steer(IsRock, crashed);
    // Read at the crash itself, ahead of the panel, so that the resumed clock can be compared with
    // it after the waits.
    const std::string stoppedAt = Clock();
    Wait(1);
    Shot("catch-rock");
    EXPECT_FALSE(Player::Find("failPanel"));
    AwaitPanel("failPanel");
    Wait(2);
    Tap("doubleBtn");
    EXPECT_EQ(Clock(), stoppedAt);
    // A little over a second, so the shown time must have dropped by at least one whole second.
    Wait(1.1f);
    EXPECT_LT(Clock(), stoppedAt);

    // No rock falls so soon after an extra life, so a thing in the air is made into one.
    const Ref<CT_StuffItem> item = CatchThingCtrl::instance()->spawnStuff->createdStuffs.back();
    // Only the type changes, and the next line sets the item just above the basket so that it
    // lands within two steps.
    item->stuffType = StuffType::rock;
    item->object().SetPosition(Vec2(Player::Find("basket")->Position()) + Vec2(0, 0.5f));
    Step(2);
    EXPECT_TRUE(crashed());
    Wait(2.5f);
    EXPECT_FALSE(Player::Find("failPanel")) << "she is invincible while she blinks";

    // Steering into another rock shows that the invincibility ends and that a crash then opens the
    // panel again.
    Steer(IsRock, crashed);
    AwaitPanel("failPanel");
    TapAndSettle("acceptText");
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(Clock(), "01:00");
    // Long enough for the new run's count-in to finish, after which exactly one loop, the tune,
    // should be playing.
    Wait(6);
    EXPECT_EQ(LoopsPlaying(), 1);
    LeaveAndExpectPeace();
}

TEST_F(CatchGameJourney, EmptyBasketLosesAndAnExtraLifeGivesTenSeconds)
{
    // Moves the thing already falling far to the side, and the next line stops new ones, so
    // nothing can reach the basket in the whole minute.
    Await("CT_StuffItem")->SetLocalPosition(Vec2(-2000, 0));
    CatchThingCtrl::instance()->spawnStuff->StopSpawn();
    AwaitPanel("failPanel", 63);
    EXPECT_EQ(Clock(), "00:00");
    Tap("doubleBtn");
    EXPECT_EQ(Clock(), "00:10");
    CatchTreatsUntil(Shows("winPanel"));
}

TEST_F(CatchGameJourney, EveryScreenShowsTheWholeWalkAndAllThatFalls)
{
    const auto crashed = [this] { return std::ranges::count(Take(Happening::Sound), "catchRock"); };
    for (const IVec2 shape : kScreenShapes) {
        SCOPED_TRACE(shape.x);
        Relaunch(shape, Records::AllOpen({FairyType::a3}));
        Open("catchCard");
        Wait(1);
        Shot(fmt::format("catch_count_in_{}", shape.x));
        ExpectOnScreen({"backBtn", "cdPanel", "scorePanel", "coinPanel", "lBtn", "rBtn", "basket",
                        "catchThese", "dodgeThese", "hint321CD"});
        // Checks both ends of the walk by their centres, which must lie strictly inside the
        // screen's width.
        for (const char* end : {"lMoveRange", "rMoveRange"}) {
            const float x = player->ToScreen(Player::Find(end)->Position()).x;
            EXPECT_TRUE(x > 0 && x < static_cast<float>(shape.x)) << end;
        }

        // Counts the items looked at, because the width checks would pass unnoticed if nothing had
        // fallen.
        int seen = 0;
        Steer(IsRock, [&] {
            for (const Ref<Object>& item : Player::FindAll("CT_StuffItem")) {
                const Rect rect = *player->RectOf(item);
                EXPECT_TRUE(rect.min.x >= 0 && rect.max.x <= static_cast<float>(shape.x));
                ++seen;
            }
            return crashed() > 0;
        });
        EXPECT_GT(seen, 0);
        AwaitPanel("failPanel");
        Shot(fmt::format("catch_fail_{}", shape.x));
        ExpectOnScreen({"backBtn", "doubleBtn", "acceptText", "maxScoreText"});
        TapAndSettle("acceptText");
        EXPECT_EQ(Score(), 0);
        LeaveAndExpectPeace();
    }
}

TEST_F(CatchGameJourney, LeavingAtAnyMomentLeavesNothingBehind)
{
    const auto crashed = [this] { return std::ranges::count(Take(Happening::Sound), "catchRock"); };
    // Each entry brings the game to one moment and returns, and the loop below then leaves at
    // once.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"during the count-in", [this] { Wait(2); }},
        {"while things fall", [this] { Wait(8); }},
        {"between a rock and the panel", [&] { Steer(IsRock, crashed); }},
        {"while the coins fly",
         [this] {
             CatchTreatsUntil(Shows("winPanel"));
             AwaitPanel("winPanel");
             Tap("doubleBtn");
             Wait(0.3f);
         }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        // The constructor has opened the game for the first moment; the later ones follow a
        // leaving and must open it again.
        if (!FindInScene<IMiniGame>())
            Open("catchCard");
        reach();
        LeaveAndExpectPeace();
        EXPECT_FALSE(Player::Find("CT_StuffItem"));
    }
}

TEST_F(CatchGameJourney, HeldArrowWalksHerAcrossInAboutASecond)
{
    const Ref<Object> fairy = Player::Find("CT_Player");
    player->Down(player->PointOn(Player::Find("lBtn")));
    Wait(1);
    player->Up();
    Step();
    // The end of the walk on the left. The range is centred on 0, so the right end is this value
    // negated, and after 0.6 seconds of walking back she should be about halfway.
    const float leftEnd = fairy->Position().x;
    player->Down(player->PointOn(Player::Find("rBtn")));
    Wait(0.6f);
    EXPECT_NEAR(fairy->Position().x, 0, 0.5f);
    Wait(1);
    EXPECT_FLOAT_EQ(fairy->Position().x, -leftEnd);
}

} // namespace
} // namespace dewdrop
