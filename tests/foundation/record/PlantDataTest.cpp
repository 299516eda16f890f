/*
 * Plants a carrot, moves the wall clock by hand or lets the clocks change, and checks that the
 * plant still ripens within its growing time. Each case sows, shifts the clock and then steps
 * frame by frame, timing the growth on the host's steady clock. Every case ends by collecting the
 * plant, so that the one shared field is empty for the next.
 */
#include "foundation/record/SaveReadInfo.h"
#include "support/AppTest.h"
#include "support/TimeZone.h"

namespace dewdrop {
namespace {

using namespace std::chrono;
using enum PlantFieldStatus;

constexpr double kCarrotSeconds = 30;
/// The frame that finds the plant ripe, and one for rounding.
constexpr double kLeeway = 2.0 / ScriptedHost::kFramesPerSecond;

/// Carrots take 30 s to ripen.
class PlantDataTest : public AppTest {
protected:
    // Fetched anew at each call, so no reference outlives a Restart.
    static PlantData& Field() { return SavedRecord().plantDatas[0]; }
    static double SecondsToWait()
    {
        return (DateTime{Field().ripeStamp} - DateTime::Now()).TotalSeconds();
    }

    void MoveClock(duration<double> by) { ASSERT_TRUE(player->GetHost().MoveClock(by)); }

    struct Growth {
        double seconds = 0;
        double longestWait = 0;
    };
    /// Plays on, reading the countdown every frame as a field on screen does, until the plant is
    /// ripe or a minute has gone by.
    Growth PlayUntilRipe()
    {
        const auto start = player->GetHost().SteadyClock();
        Growth growth;
        // The limit is twice the carrot's time: a plant that never ripens ends the loop, and the
        // check of its status then fails.
        while (Field().Status() == PROGRESSING && growth.seconds < 60) {
            // Called before the wait is measured, so that longestWait sees the stamp as the
            // countdown leaves it.
            Field().ProgressValue();
            growth.longestWait = std::max(growth.longestWait, SecondsToWait());
            Step();
            growth.seconds = duration<double>(player->GetHost().SteadyClock() - start).count();
        }
        return growth;
    }
};

TEST_F(PlantDataTest, ClockPutBackHoldsAPlantNoLongerThanItsGrowingTime)
{
    struct Case {
        const char* name;
        duration<double> back;
        bool whileClosed;
        const char* shown; ///< at once after the move
    };
    // After 9 s of growth 21 s are left. One second back makes 22; an hour would make 3621, which
    // is held to the full 30.
    const Case cases[] = {{"a second", seconds(1), false, "00:00:22"},
                          {"an hour", hours(1), false, "00:00:30"},
                          {"56 years", years(56), false, "00:00:30"},
                          {"an hour while closed", hours(1), true, "00:00:30"},
                          {"56 years while closed", years(56), true, "00:00:30"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Field().DoPlant(FairyFoodType::carrot);
        Wait(9);
        if (test.whileClosed) {
            Restart();
            MoveClock(-test.back);
            Field().Init();
        } else {
            MoveClock(-test.back);
        }

        EXPECT_EQ(Field().ProgressValue(), test.shown);
        // The stored stamp is brought back too, not the text alone.
        EXPECT_LE(SecondsToWait(), kCarrotSeconds);
        const Growth growth = PlayUntilRipe();
        EXPECT_EQ(Field().Status(), RIPE);
        EXPECT_LE(growth.seconds, kCarrotSeconds + kLeeway);
        Field().SetCollected();
        // Undoes the move, or the cases would add up to 112 years.
        MoveClock(test.back);
    }
}

TEST_F(PlantDataTest, PlantSownJustBeforeTheClocksChangeRipensInItsOwnTime)
{
    // Both changes fall at 01:00 UTC, hence the hour added to the day below.
    const TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    constexpr seconds kBeforeTheChange(10);
    const std::pair<const char*, sys_days> changes[] = {
        {"summer time begins", sys_days{year(2026) / March / 29}},
        {"summer time ends", sys_days{year(2026) / October / 25}}};
    for (const auto& [name, day] : changes) {
        SCOPED_TRACE(name);
        const sys_seconds change = day + hours(1);
        MoveClock(change - kBeforeTheChange - player->GetHost().WallClock());
        Field().DoPlant(FairyFoodType::carrot);

        const Growth growth = PlayUntilRipe();
        EXPECT_EQ(Field().Status(), RIPE);
        EXPECT_LE(growth.longestWait, kCarrotSeconds);
        // Allows for a countdown that starts over at the change: 10 s before it and 30 s after.
        EXPECT_LE(growth.seconds, kBeforeTheChange.count() + kCarrotSeconds + kLeeway);
        Field().SetCollected();
    }
}

} // namespace
} // namespace dewdrop
