/*
 * Checks how a faulty settings file is met. A file that can't be used at all must end the real
 * programs, run as child processes, with a single line of error. A usable file with bad values
 * must let the game start, with one error for each bad key and the shipped value in its place.
 */
#include "platform/app/Settings.h"

#include "support/AppTest.h"
#include "support/ChildProcess.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using SettingsTest = AppTest;

/// A file given with --settings that is no settings file, and what the one line about it says.
struct HostileFile {
    std::string name;
    // Creates the file in the given folder, where one is needed, and returns the path to pass on.
    std::function<fs::path(const fs::path& folder)> make;
    std::string says;
};

fs::path Written(const fs::path& file, std::string_view text)
{
    // The stream is a temporary, so the text is flushed and the file closed before the path is
    // returned.
    std::ofstream(file) << text;
    return file;
}

TEST_F(SettingsTest, FileThatCannotServeEndsEitherProgramWithOneLine)
{
    // Opening a pipe that nobody writes to can block, and the device never comes to an end, so a
    // program that simply read either would not finish.
    const std::vector<HostileFile> files = {
        {"pipe", [](const fs::path& f) { return mkfifo((f / "pipe").c_str(), 0600), f / "pipe"; },
         "not a regular file"},
        {"device", [](const fs::path&) { return fs::path("/dev/zero"); }, "not a regular file"},
        {"folder", [](const fs::path& f) { return fs::create_directory(f / "dir"), f / "dir"; },
         "directory"},
        {"missing", [](const fs::path& f) { return f / "missing.json"; }, "does not exist"},
        {"unparsable", [](const fs::path& f) { return Written(f / "bad.json", R"({"consent": )"); },
         "line 1"},
        {"not an object", [](const fs::path& f) { return Written(f / "list.json", "[1, 2]"); },
         "no JSON object"},
        {"huge",
         [](const fs::path& f) {
             // The file begins as a valid empty object and is stretched to one byte over the
             // limit, so the error has to be about its size.
             fs::resize_file(Written(f / "huge.json", "{}"), Settings::kLargestFile + 1);
             return f / "huge.json";
         },
         "larger than"},
    };
    for (const HostileFile& file : files) {
        // Made once and then given to both programs.
        const fs::path settings = file.make(folder);
        for (const std::string program : {"dewdrop", "dewdrop_playtest"}) {
            SCOPED_TRACE(program + " with " + file.name);
            ChildProcess game(
                program,
                {"--data-dir=" + (folder / "data").string(), "--settings=" + settings.string()},
                folder / "stderr");
            // A program that reads its input meets the end of it instead of waiting for more.
            game.CloseInput();
            const std::optional<int> status = game.Wait(ChildProcess::Seconds(20));
            // Without a status there is nothing to decode below, so a program that hangs is noted
            // and the next one still gets its turn.
            if (!status) {
                ADD_FAILURE() << "still running";
                continue;
            }
            // The program must end by itself with a failure code; being stopped by a signal does
            // not count.
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0) << *status;
            const std::string errors = game.Errors();
            // Counting line ends catches both silence and a second message.
            EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
            EXPECT_THAT(errors, HasSubstr(settings.string()));
            EXPECT_THAT(errors, HasSubstr(file.says));
        }
    }
}

TEST_F(SettingsTest, BadKeyIsNamedOnceAndTheShippedValueStays)
{
    // The start-up asks for the consent answer several times; the others are of the wrong kind.
    options.paths.settings = folder / "settings.json";
    // "LoadFails" is the one good value here and has to take effect beside the bad ones.
    Written(options.paths.settings, R"({"consent": "Sometimes", "promoHost": 5, "packageId": {},
        "answerFromThread": "yes", "review": [], "rewardedVideo": "LoadFails", "Ad_open": 1})");
    // The path is set before the restart, so that the new start reads this file.
    Restart();
    player->Launch();
    Wait(5);

    EXPECT_EQ(Settings::Text("consent"), "NotRequired");
    EXPECT_EQ(Settings::Text("packageId"), "com.example.dewdropcottage");
    EXPECT_EQ(Settings::Get("answerFromThread").Dump(), "false");
    EXPECT_EQ(Settings::Text("review"), "Quiet");
    EXPECT_EQ(Settings::Text("rewardedVideo"), "LoadFails");
    const std::vector<std::string> errors = Take(Happening::Error);
    for (const std::string key :
         {"consent", "promoHost", "packageId", "answerFromThread", "review", "Ad_open"})
        EXPECT_EQ(std::ranges::count_if(errors,
                                        [&](const std::string& line) {
                                            // The quotes around the key keep it from matching
                                            // inside a longer word.
                                            return line.find('"' + key + '"') != std::string::npos;
                                        }),
                  1)
            << key;
    // Six bad keys with one line each leave no room for a complaint about the good one.
    EXPECT_EQ(errors.size(), 6) << testing::PrintToString(errors);
}

} // namespace
} // namespace dewdrop
