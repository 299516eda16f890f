/*
 * Drives the playtest commands in two ways: by calling `RunCommand` on a player in this process,
 * and by starting the playtest program as a child and reading its exit status and error output.
 * The tests cover the pixels that `find` reports, the refusal of malformed lines, and the limits
 * of the clock both for a step and for a start time.
 */
#include "playtest/Commands.h"

#include "support/AppTest.h"
#include "support/ChildProcess.h"
#include "support/TimeZone.h"

#include <sys/wait.h>

namespace dewdrop {
namespace {

using CommandsTest = AppTest;

TEST_F(CommandsTest, FindGivesActiveObjectsInScreenshotPixels)
{
    Build(R"({"name": "room", "components": {"Camera": {}}, "children": [
        {"name": "toy", "position": [1, 2, 3], "components": {"BoxCollider": {"size": [2, 1]}}},
        {"name": "toy", "active": false}]})");
    const Json found = RunCommand(*player, "find BoxCollider")["objects"];
    ASSERT_EQ(found.Items().size(), 1u);
    // The inactive toy bears the same name, so equal results show that it was left out.
    EXPECT_EQ(found.Dump(), RunCommand(*player, "find toy")["objects"].Dump());
    EXPECT_EQ(found[0]["path"].AsText(), "room/toy");
    // The box spans 0 to 2 across and 1.5 to 2.5 up. At 100 pixels to a unit around (960, 540),
    // with y turned downwards, its top is 540 - 250 = 290.
    const float edges[] = {960, 290, 1160, 390};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(found[0]["rect"][i].AsFloat(), edges[i], 0.1f);
}

TEST_F(CommandsTest, BadCommandGetsAnErrorAndRunsNoFrame)
{
    for (const char* line : {"", "jump", "step", "step -1", "step 1.5", "down 0 1", "down 0 nan 1",
                             "tap nothing", "shot /no/such/folder.png"})
        EXPECT_TRUE(RunCommand(*player, line).Has("error")) << line;
    EXPECT_EQ(FrameCount(), 0);
}

TEST_F(CommandsTest, ClockShowsNoTimeBeyondWhatItCanHold)
{
    // With local time equal to UTC, the first moment allowed is the epoch itself.
    const TimeZone zone("UTC0");
    const std::pair<const char*, bool> starts[] = {
        {"1970-01-01T00:00:00", true},  {"2199-12-31T23:59:59", true},
        {"1969-12-31T23:59:59", false}, {"2200-01-01T00:00:00", false},
        {"2262-04-12T00:00:00", false}, {"9999-12-31T23:59:00", false},
        {"0000-01-01T00:00:00", false}, {"2026-03-01T10:00", false}};
    for (const auto& [text, shown] : starts)
        EXPECT_EQ(ScriptedHost::ParseLocalTime(text).has_value(), shown) << text;

    // Each step is within what the command takes; the clock is left where the last good one put it.
    const std::pair<const char*, bool> steps[] = {
        {"clock -1600000000", true}, {"clock -200000000", false}, {"clock 3000000000", true},
        {"clock 3000000000", true},  {"clock 3000000000", false}, {"clock 3000000000", false}};
    const auto before = player->GetHost().WallClock();
    for (const auto& [line, moved] : steps)
        EXPECT_EQ(RunCommand(*player, line).Has("error"), !moved) << line;
    // The three accepted steps add up: -1.6 + 3 + 3 = 4.4 thousand million seconds.
    EXPECT_EQ(player->GetHost().WallClock() - before, std::chrono::seconds(4'400'000'000));
}

TEST_F(CommandsTest, StartBeyondWhatTheClockHoldsEndsThePlayerWithOneLine)
{
    for (const char* now : {"9999-12-31T23:59:00", "1492-10-12T12:00:00", "tomorrow"}) {
        SCOPED_TRACE(now);
        ChildProcess game("dewdrop_playtest",
                          {"--data-dir=" + (folder / "data").string(), std::string("--now=") + now},
                          folder / "stderr");
        game.CloseInput();
        const std::optional<int> status = game.Wait(ChildProcess::Seconds(20));
        ASSERT_TRUE(status);
        // Death by a signal does not pass for an orderly refusal.
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0) << *status;
        const std::string errors = game.Errors();
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_THAT(errors, testing::StartsWith("playtest: --now takes a time from 1970 to 2199"));
    }
}

} // namespace
} // namespace dewdrop
