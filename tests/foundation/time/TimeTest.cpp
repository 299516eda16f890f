/*
 * Checks how TimeSpan and DateTime are read and written as text, and how countdowns tick and
 * finish. The text tests compare fixed values, while the countdown tests run on the player's clock
 * and record what CountDown_C sends through onSetTextValue and onCDFin.
 */
#include "foundation/time/CountDown.h"
#include "foundation/time/DateTime.h"
#include "support/AppTest.h"
#include "support/TimeZone.h"

namespace dewdrop {

namespace {

using testing::ElementsAre;

TEST(TimeText, SpansReadBackAndNonsenseDoesNot)
{
    for (const char* text : {"00:00:00", "23:59:59", "-00:00:01.0000001", "12.00:30:00"})
        EXPECT_EQ(TimeSpan::Parse(text).value().ToString(), text);
    // A bare number is refused, and so are hours of 24 and minutes of 60, which belong in the next
    // larger unit. The long day count would need about 8.6e22 ticks, more than 64 bits hold.
    for (const char* text : {"", "90", "24:00:00", "00:60:00", "99999999999.00:00:00", "0:0:0 "})
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

TEST(TimeText, ClockTextKeepsTheDaysAsHours)
{
    constexpr TimeSpan kDay = TimeSpan::FromDays(1);
    // Fractions are cut and not rounded, and the sign is dropped. A day and 3661 seconds make
    // 90061 seconds, shown as 25:01:01; 56 years of 365 days are 490560 hours, and three more give
    // 490563.
    const std::pair<TimeSpan, const char*> cases[] = {
        {{}, "00:00:00"},
        {TimeSpan::FromSeconds(59.99), "00:00:59"},
        {TimeSpan::FromSeconds(-90), "00:01:30"},
        {kDay - TimeSpan::FromSeconds(1), "23:59:59"},
        {kDay, "24:00:00"},
        {kDay + TimeSpan::FromSeconds(3661), "25:01:01"},
        {TimeSpan{56 * 365 * kDay.ticks + 3 * TimeSpan::kTicksPerHour}, "490563:00:00"}};
    for (const auto& [span, text] : cases)
        EXPECT_EQ(span.ClockText(), text) << span.ToString();
    EXPECT_EQ((kDay + TimeSpan::FromSeconds(3661)).ToString(), "1.01:01:01");
}

TEST(TimeText, DatesBecomeLocalAndCarryTheOffsetOfTheirSeason)
{
    // Five hours behind UTC in winter and four in summer, with the change on the second Sunday of
    // March, which is 8 March in 2026.
    const TimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    // The first instant of the calendar is written without an offset. 02:00 at +08:00 is 18:00 UTC
    // on the day before, hence 13:00 at -05:00.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"2026-01-10T02:00:00+08:00", "2026-01-09T13:00:00-05:00"},
        {"2026-07-01T12:00:00.1200000Z", "2026-07-01T08:00:00.12-04:00"},
        {"2026-03-08T03:00:10", "2026-03-08T03:00:10-04:00"},
        {"2024-02-29T23:59:59.9999999-05:00", "2024-02-29T23:59:59.9999999-05:00"}};
    for (const auto& [stored, written] : cases)
        EXPECT_EQ(DateTime::Parse(stored).value().ToString(), written);
    for (const char* text : {"2026-02-30T00:00:00", "2026-01-01", "2026-01-01T00:00:00+8", "T"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    EXPECT_EQ(DateTime::FromDate(2000, 1, 1).ticks, 630'822'816'000'000'000);
}

class CountDownTest : public AppTest {
protected:
    CountDownTest()
    {
        Step();
        count.onSetTextValue.Add(AppOwner(),
                                 [this](TimeSpan left) { ticks.push_back(left.TotalSeconds()); });
        count.onCDFin.Add(AppOwner(), [this] { ++finishes; });
    }

    CountDown_C count;
    std::vector<double> ticks;
    int finishes = 0;
};

TEST_F(CountDownTest, TicksEachSecondAndFinishesWithTheLast)
{
    count.StartCD(TimeSpan::FromSeconds(2.5));
    Wait(2.9f);
    EXPECT_EQ(finishes, 0);
    Wait(2);
    // Ticks fall a whole second apart from the start, so 2.5 seconds end with the tick at three
    // seconds, which reports -0.5. That is why nothing has finished at 2.9.
    EXPECT_THAT(ticks, ElementsAre(2.5, 1.5, 0.5, -0.5));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(count.IsCding());
}

TEST_F(CountDownTest, NothingToCountFinishesAtOnceAndOnlyOnce)
{
    count.StartCD({});
    // Checked before any step: an empty span finishes inside StartCD itself.
    EXPECT_EQ(finishes, 1);
    Wait(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_THAT(ticks, ElementsAre(0));
}

TEST_F(CountDownTest, RestartFromAPauseCountsNoFaster)
{
    count.StartCD(TimeSpan::FromSeconds(5));
    count.PauseCD(true);
    Wait(3);
    count.StartCD(TimeSpan::FromSeconds(10));
    Wait(1.1f);
    count.AddCD(TimeSpan::FromSeconds(5));
    Wait(1);
    // The pause holds the count at 5. The restart shows 10 and a second later 9; adding 5 makes
    // 14, so the next tick shows 13. A ticker left over from the first start would add entries.
    EXPECT_THAT(ticks, ElementsAre(5, 10, 9, 13));
}

TEST_F(CountDownTest, DisplayBorrowsFromLargerUnits)
{
    const auto display = Object::Create("clock")->Add<CountDown>();
    std::vector<std::string> shown;
    // Reads the display's fields from inside its own event, so they have to be set before the
    // event is sent.
    display->onSetTextValue.Add(display, [&] {
        shown.push_back(fmt::format("{} {} {} {}", display->leftDays, display->leftHours,
                                    display->leftMinutes, display->leftSeconds));
    });
    display->GetCountTime(TimeSpan::FromDays(1));
    Wait(1.1f);
    EXPECT_THAT(shown, ElementsAre("1 0 0 0", "0 23 59 59"));
}

} // namespace

} // namespace dewdrop
