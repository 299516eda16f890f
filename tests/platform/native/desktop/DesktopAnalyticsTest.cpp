/*
 * Logs events while something else already stands at the log's name, and checks that only the log
 * itself is written. Links and pipes must make way for a new regular file; a folder stays, and the
 * log is given up with one error. Each event is one line of JSON, added after the earlier ones.
 */
#include "platform/native/desktop/DesktopAnalytics.h"

#include "support/AppTest.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;

using DesktopAnalyticsTest = AppTest;

std::string Contents(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// What may stand at the log's name, put there by anyone but the game.
struct Stranger {
    std::string name;
    std::function<void(const fs::path& log, const fs::path& outside)> make;
};

TEST_F(DesktopAnalyticsTest, WhatStandsAtTheLogsNameIsReplacedNotFollowed)
{
    // Opening the log by name would write through the links into the outside file, or create it
    // for the dangling one. A second name shares its contents, and opening a pipe for writing can
    // block until someone reads.
    const std::vector<Stranger> strangers = {
        {"link to a file", [](auto& log, auto& outside) { fs::create_symlink(outside, log); }},
        {"dangling link",
         [](auto& log, auto& outside) { fs::create_symlink(outside.string() + ".new", log); }},
        {"second name", [](auto& log, auto& outside) { fs::create_hard_link(outside, log); }},
        {"pipe", [](auto& log, auto&) { mkfifo(log.c_str(), 0600); }},
    };
    const fs::path log = options.paths.data / DesktopAnalytics::kFile;
    for (const Stranger& stranger : strangers) {
        SCOPED_TRACE(stranger.name);
        const fs::path outside = folder / "outside.txt";
        std::ofstream(outside) << "keep\n";
        stranger.make(log, outside);

        DesktopAnalytics kit;
        kit.LogEvent("first");
        // The second event must be added to the new file, not replace it again.
        kit.LogEvent("second");

        EXPECT_EQ(Contents(outside), "keep\n");
        EXPECT_FALSE(fs::exists(outside.string() + ".new"));
        // symlink_status looks at the name itself, so a link to a regular file would not pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(log)));
        EXPECT_EQ(Contents(log), "{\"event\":\"first\"}\n{\"event\":\"second\"}\n");
        // The next stranger can only be made where nothing stands.
        fs::remove(log);
    }
}

TEST_F(DesktopAnalyticsTest, FolderAtTheLogsNameIsReportedOnceAndLeftAlone)
{
    const fs::path log = options.paths.data / DesktopAnalytics::kFile;
    fs::create_directory(log);
    std::ofstream(log / "kept") << "mine";

    DesktopAnalytics kit;
    kit.LogEvent("first");
    kit.LogEvent("second");

    // Two events were logged, yet exactly one error may be there.
    EXPECT_THAT(Take(Happening::Error), testing::ElementsAre(testing::HasSubstr(log.string())));
    EXPECT_EQ(Contents(log / "kept"), "mine");
}

} // namespace
} // namespace dewdrop
