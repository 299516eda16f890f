/*
 * Runs the scripted player and the game as child processes, ends them by signal or closed pipe,
 * and checks the record they leave on disk. Each test first waits for proof that the child is
 * running and has something to save, since a signal sent earlier would test nothing. Then it
 * expects exit status 0 and reads the saved file.
 */
#include "platform/host/QuitSignals.h"

#include "platform/core/Json.h"
#include "support/ChildProcess.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;
using Seconds = ChildProcess::Seconds;

/// Not `AppTest`: the record is read from the folder as the next start would read it.
class QuitSignalsTest : public testing::Test {
protected:
    QuitSignalsTest()
    {
        std::string pattern = fs::temp_directory_path() / "dewdrop-test-XXXXXX";
        folder = mkdtemp(pattern.data());
    }
    ~QuitSignalsTest() override { fs::remove_all(folder); }

    // A file that is absent or does not parse gives a null record instead of a failure, which lets
    // the game test call this repeatedly while it waits.
    Json SavedRecord(const std::string& data) const
    {
        std::ostringstream text;
        text << std::ifstream(folder / data / "prefs" / "data").rdbuf();
        return Json::Parse(text.str()).value_or(Json());
    }

    static void ExpectCleanEnd(ChildProcess& program)
    {
        const std::optional<int> status = program.Wait(Seconds(60));
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(status) << "still running";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    }

    fs::path folder;
};

TEST_F(QuitSignalsTest, ScriptedPlayerSavesOnEachQuitSignalAndLivesThroughSIGPIPE)
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE}) {
        SCOPED_TRACE(strsignal(number));
        // A folder for each signal, so that a record saved in one round cannot pass for that of
        // the next.
        const std::string data = std::to_string(number);
        ChildProcess player("dewdrop_playtest", {"--data-dir=" + (folder / data).string()},
                            folder / "stderr");
        player.Write("coins 4321\n");
        // The answer shows that the coins have been counted before the signal is sent.
        ASSERT_TRUE(player.ReadLine());
        player.Signal(number);
        // SIGPIPE must not end the player: it has to answer once more, and then ends because its
        // input is closed.
        if (number == SIGPIPE) {
            player.Write("state\n");
            EXPECT_TRUE(player.ReadLine()) << "ended by SIGPIPE";
            player.CloseInput();
        }
        ExpectCleanEnd(player);
        EXPECT_EQ(SavedRecord(data)["coinNum"].Dump(), "4321");
    }
}

TEST_F(QuitSignalsTest, ScriptedPlayerWhoseAnswersNoOneReadsQuitsAndSaves)
{
    ChildProcess player("dewdrop_playtest", {"--data-dir=" + (folder / "data").string()},
                        folder / "stderr");
    player.Write("coins 4321\n");
    ASSERT_TRUE(player.ReadLine());
    // From here on nobody reads, so the answer to "state" cannot be delivered. The player must
    // take that as a reason to quit, not die without saving.
    player.CloseOutput();
    player.Write("state\n");
    ExpectCleanEnd(player);
    EXPECT_EQ(SavedRecord("data")["coinNum"].Dump(), "4321");
}

TEST_F(QuitSignalsTest, GameSavesWhenItsTerminalClosesOrItIsToldToQuit)
{
    constexpr Seconds kStartUp{60};
    for (const int number : {SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(number));
        const std::string data = std::to_string(number);
        ChildProcess game("dewdrop", {"--data-dir=" + (folder / data).string()}, folder / "stderr",
                          // Mesa's driver, unloaded at the end, trips LeakSanitizer.
                          {"SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0"});
        // The first start saves a new record at once, and counts itself in it only in memory.
        const auto deadline = std::chrono::steady_clock::now() + kStartUp;
        // Polls until the first record is there; the deadline keeps a game that never saves from
        // hanging the test.
        while (SavedRecord(data).IsNull() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(SavedRecord(data)["openGameTimes"].Dump(), "0") << game.Errors();
        game.Signal(number);
        ExpectCleanEnd(game);
        // The file said 0 before the signal, so a 1 can only come from a save made on the way out.
        EXPECT_EQ(SavedRecord(data)["openGameTimes"].Dump(), "1") << game.Errors();
    }
}

} // namespace
} // namespace dewdrop
