/*
 * Checks which analytics events reach the kit, in which form and when. Two cases install a fake
 * kit whose availability they announce themselves; the others use the desktop kit and look at the
 * reported events or its file. A fake has to be in place before InitAnalytics, which hands it the
 * callback that opens the way for events.
 */
#include "foundation/analytics/MyFlurry.h"

#include "platform/app/Settings.h"
#include "platform/native/NativeKits.h"
#include "platform/native/desktop/DesktopAnalytics.h"
#include "platform/storage/Storage.h"
#include "support/AppTest.h"

#include <fstream>
#include <thread>

namespace dewdrop {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MyFlurryTest = AppTest;

// Stores the availability callback instead of answering, so that a case decides when, and on which
// thread, the kit becomes available. Values are kept to one decimal, which hides the odd frame in
// measured times.
struct SlowKit final : AnalyticsKit {
    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override
    {
        answer = std::move(onChecked);
    }
    void LogEvent(std::string_view name) override { sent.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view parameter, double value) override
    {
        sent.push_back(fmt::format("{} {}={:.1f}", name, parameter, value));
    }

    std::function<void(DependencyStatus)> answer;
    std::vector<std::string> sent;
};

TEST_F(MyFlurryTest, EarlyEventsAreDroppedButAnEarlyTimerCounts)
{
    // The kit is owned by the slot in NativeKits; kit is a plain reference that holds as long as
    // nothing replaces it there.
    auto& slot = NativeKits::Current().analytics = std::make_unique<SlowKit>();
    auto& kit = static_cast<SlowKit&>(*slot);
    MyFlurry::Instance().InitAnalytics();
    MyFlurry::LogEvent("early");
    MyFlurry::StartTime("visit");
    // The answer arrives on another thread while the app keeps running. "early" is dropped and not
    // queued, but the timer started before the answer still measures the full two seconds.
    std::thread worker(kit.answer, DependencyStatus::Available);
    Wait(2);
    worker.join();

    MyFlurry::EndTime("visit");
    // The first EndTime used up the timer, so this one sends nothing.
    MyFlurry::EndTime("visit");
    MyFlurry::LogGetEggCount(FairyType::ng2, 4);
    EXPECT_THAT(kit.sent, ElementsAre("visit time=2.0", "获得4个蛋的人数", "获得NG2的人数"));
}

TEST_F(MyFlurryTest, TimedEventTakesRealSecondsWhateverTheClockIsSetTo)
{
    auto& slot = NativeKits::Current().analytics = std::make_unique<SlowKit>();
    auto& kit = static_cast<SlowKit&>(*slot);
    MyFlurry::Instance().InitAnalytics();
    kit.answer(DependencyStatus::Available);
    using std::chrono::hours;
    // Each round lasts 1 + 0.5 = 1.5 real seconds, with the wall clock moved in between: not at
    // all, back an hour, back a year, ahead three hours.
    for (const hours jump : {hours(0), hours(-1), hours(-24 * 365), hours(3)}) {
        MyFlurry::StartTime("visit");
        Wait(1);
        player->GetHost().MoveClock(jump);
        Wait(0.5f);
        MyFlurry::EndTime("visit");
    }
    EXPECT_THAT(kit.sent, testing::ElementsAreArray(std::vector<std::string>(4, "visit time=1.5")));
}

TEST_F(MyFlurryTest, SettingsFileCanMakeTheKitUnavailable)
{
    options.paths.settings = folder / "settings.json";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Restart. It lacks productName, which must still have its value below.
    std::ofstream(options.paths.settings) << R"({"analyticsStatus": "UnavailableDisabled"})";
    Restart();

    MyFlurry::Instance().InitAnalytics();
    MyFlurry::LogEvent("lost");
    EXPECT_THAT(Take(Happening::Analytics), IsEmpty());
    EXPECT_EQ(Settings::Text("productName"), "Dewdrop Cottage");
}

TEST_F(MyFlurryTest, DesktopFileKeepsTheNewestEventsWithinItsCap)
{
    MyFlurry::Instance().InitAnalytics();
    // These events hold 300,000 characters, enough to fill the current file and push events into
    // the older one. Both files must exist and stay within the cap, with the last event at the end
    // of the current one.
    for (int i = 0; i < 300; ++i)
        MyFlurry::LogEvent(std::string(1000, 'x'));
    MyFlurry::LogEvent("newest");

    EXPECT_THAT(Storage::Read(DesktopAnalytics::kFile).value(),
                testing::EndsWith("{\"event\":\"newest\"}\n"));
    for (const auto file : {DesktopAnalytics::kFile, DesktopAnalytics::kOlderFile})
        EXPECT_LE(Storage::Read(file).value().size(), DesktopAnalytics::kLargestFile);
}

} // namespace

} // namespace dewdrop
