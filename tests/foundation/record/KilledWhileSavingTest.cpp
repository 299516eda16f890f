#include "foundation/record/SaveReadInfo.h"
#include "platform/storage/Preferences.h"
#include "playtest/random/Dice.h"
#include "support/AppTest.h"
#include "support/ChildProcess.h"

#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing::EndsWith;
using testing::Optional;

/// The scripted player playing a file of commands.
class PlaytestProcess {
public:
    PlaytestProcess(const fs::path& dataFolder, const fs::path& commands, fs::path errorFile)
        : process("dewdrop_playtest", {"--data-dir=" + dataFolder.string()}, std::move(errorFile),
                  {}, commands)
    {
    }

    /// Nothing once the process has ended and all that it said has been read.
    std::optional<Json> NextAnswer()
    {
        const std::optional<std::string> line = process.ReadLine();
        return line ? Json::Parse(*line) : std::nullopt;
    }

    /// False when it had ended already.
    bool Kill()
    {
        process.Signal(SIGKILL);
        const std::optional<int> status = process.Wait();
        return status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL;
    }

private:
    ChildProcess process;
};

using KilledWhileSavingTest = AppTest;

TEST_F(KilledWhileSavingTest, TheNextStartFindsTheOldRecordOrTheNewOne)
{
    constexpr int kKills = 15;
    constexpr int kMostSaves = 20'000;
    constexpr int kAnswersPerSave = 2;

    // Each run tells what it found, and then saves a record with one more coin again and again.
    const fs::path commands = folder / "commands";
    {
        std::ofstream script(commands);
        script << "state\nevents\ncoins 0\nbackground\n";
        for (int coins = 1; coins <= kMostSaves; ++coins)
            script << "coins " << coins << "\nbackground\n";
    }

    Dice dice(1);
    std::optional<Json> lastFound;
    int lastSavedCoins = 0;
    for (int kills = 0; kills <= kKills; ++kills) {
        PlaytestProcess game(options.paths.data, commands, folder / "stderr");
        const auto state = game.NextAnswer();
        const auto events = game.NextAnswer();
        ASSERT_TRUE(state && events);
        // Falling back on the backup would be reported.
        EXPECT_EQ((*events)["errors"].Dump(), "[]");
        Json found = (*state)["record"];
        EXPECT_THAT(found["coinNum"].Dump(), testing::AnyOf(std::to_string(lastSavedCoins),
                                                            std::to_string(lastSavedCoins + 1)));
        found.Set("coinNum", 0).Set("openGameTimes", 0);
        EXPECT_EQ(found.Dump(), lastFound.value_or(found).Dump());
        lastFound = found;

        for (int answer = 0; answer < kAnswersPerSave; ++answer)
            ASSERT_TRUE(game.NextAnswer());
        // A kill seldom falls into the briefest steps of a save. But it would leave just what can
        // be read at that moment, so the file is read all the while.
        const auto killTime = Clock::now() + std::chrono::microseconds(dice.Between(0, 50'000));
        while (Clock::now() < killTime)
            ASSERT_THAT(Preferences::Get(SaveReadInfo::kKey), Optional(EndsWith("]}")));
        ASSERT_TRUE(game.Kill());
        int answers = 0;
        while (game.NextAnswer())
            ++answers;
        lastSavedCoins = answers / kAnswersPerSave;
    }
}

} // namespace
} // namespace dewdrop
