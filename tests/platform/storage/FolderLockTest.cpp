/*
 * Checks that one copy of the game at a time can play on a data folder. Some tests take the lock
 * twice within this process, others start real programs on the same folder and talk to them over
 * pipes. A refused copy must name its reason and change nothing, and a lock must end with its
 * holder, however the holder ends. Each test works in a temporary folder of its own, removed
 * afterwards.
 */
#include "platform/storage/FolderLock.h"

#include "support/ChildProcess.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Everything in a folder, each entry with its kind, its bytes and its time of change, so that
/// any write there shows.
std::vector<std::string> Snapshot(const fs::path& top)
{
    const auto describe = [&](const fs::path& path) {
        struct stat about{};
        // Describes a link itself and not what it leads to, so swapping a file for a link shows as
        // well.
        lstat(path.c_str(), &about);
        std::string line = fmt::format("{} {:o} {}.{}", fs::relative(path, top).string(),
                                       about.st_mode, about.st_mtim.tv_sec, about.st_mtim.tv_nsec);
        // Other kinds are not opened, since reading a pipe, for one, could wait without end.
        if (S_ISREG(about.st_mode)) {
            std::ifstream in(path);
            line += " " + std::string(std::istreambuf_iterator<char>(in), {});
        }
        return line;
    };
    std::vector<std::string> entries{describe(top)};
    for (const auto& entry : fs::recursive_directory_iterator(top))
        entries.push_back(describe(entry.path()));
    // The order in which a folder lists its entries is not fixed, so two snapshots compare only
    // once sorted.
    std::ranges::sort(entries);
    return entries;
}

class FolderLockTest : public testing::Test {
protected:
    FolderLockTest()
    {
        std::string pattern = fs::temp_directory_path() / "dewdrop-test-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so it needs a buffer that it may change.
        folder = mkdtemp(pattern.data());
    }
    ~FolderLockTest() override { fs::remove_all(folder); }

    /// The scripted player on that folder, once it has answered.
    std::unique_ptr<ChildProcess> StartPlayer(const fs::path& data) const
    {
        auto player = std::make_unique<ChildProcess>(
            "dewdrop_playtest", std::vector<std::string>{"--data-dir=" + data.string()},
            folder / "player.stderr");
        player->Write("coins 77\n");
        // The answer shows that the player is up and past its start, where the folder is taken.
        // Without this wait a test could look at the folder too early. ASSERT_TRUE cannot stand
        // here, because it needs a function that returns nothing.
        EXPECT_TRUE(player->ReadLine()) << player->Errors();
        return player;
    }

    fs::path folder;
};

TEST_F(FolderLockTest, HeldLockKeepsASecondTakerOffUntilItIsLetGo)
{
    const fs::path data = folder / "share" / "dewdrop";
    std::string problem;
    // Held in an optional so that the test can let go of it midway. Neither "share" nor the folder
    // in it exists yet, so taking the lock has to create both, open to their owner alone.
    std::optional<FolderLock> first = FolderLock::Take(data, problem);
    ASSERT_TRUE(first->IsHeld()) << problem;
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);

    // The same folder through a link is the same folder.
    fs::create_directory_symlink(data, folder / "linked");
    for (const fs::path& way : {data, folder / "linked"}) {
        // This second taker is in the same process. A lock that belongs to the process, like the
        // classic one of fcntl, would let it in.
        EXPECT_FALSE(FolderLock::Take(way, problem).IsHeld());
        EXPECT_EQ(problem, fmt::format("another copy of the game is playing on {}; close it, or "
                                       "name another folder with --data-dir",
                                       way.string()));
    }
    first.reset();
    // Cleared of the refusal above, so that the last check shows that a successful taking writes
    // nothing here.
    problem.clear();
    EXPECT_TRUE(FolderLock::Take(data, problem).IsHeld());
    EXPECT_THAT(problem, IsEmpty());
}

TEST_F(FolderLockTest, LinkAtTheLocksNameIsReplacedAndNeverFollowed)
{
    const fs::path theirs = folder / "theirs";
    std::ofstream(theirs) << "theirs";
    fs::create_symlink(theirs, folder / FolderLock::kFile);
    std::string problem;
    const FolderLock lock = FolderLock::Take(folder, problem);

    EXPECT_TRUE(lock.IsHeld()) << problem;
    // symlink_status looks at the entry itself; plain status would follow a link and find a
    // regular file in either case.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / FolderLock::kFile)));
    // Had the link been followed, a copy on the folder that it leads to would be kept off.
    std::string elsewhere;
    EXPECT_TRUE(FolderLock::Take(theirs.parent_path() / "other", elsewhere).IsHeld());
    std::ifstream in(theirs);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "theirs");
}

TEST_F(FolderLockTest, FolderThatCannotBeUsedIsNamed)
{
    // A plain file in the middle of the path makes it impossible to create the folder, and the
    // system's own reason has to reach the message.
    std::ofstream(folder / "file") << "not a folder";
    std::string problem;
    EXPECT_FALSE(FolderLock::Take(folder / "file" / "dewdrop", problem).IsHeld());
    EXPECT_EQ(problem, fmt::format("cannot use the data folder {}: Not a directory",
                                   (folder / "file" / "dewdrop").string()));
}

TEST_F(FolderLockTest, ProgramThatTheHolderStartsDoesNotHoldIt)
{
    const fs::path data = folder / "data";
    std::string problem;
    std::optional<FolderLock> lock = FolderLock::Take(data, problem);
    ASSERT_TRUE(lock->IsHeld()) << problem;
    // Started while the lock is held, and on another folder, so that its own lock plays no part.
    // If it inherited the open lock file, the lock would outlast the reset below for as long as
    // the player runs, which is to the end of the test.
    const auto started = StartPlayer(folder / "its own");
    lock.reset();

    EXPECT_TRUE(FolderLock::Take(data, problem).IsHeld()) << problem;
}

TEST_F(FolderLockTest, SecondCopyOnAFolderEndsAtStartAndLeavesTheFolderAsItWas)
{
    const fs::path data = folder / "data";
    const auto first = StartPlayer(data);
    first->Write("background\n"); // a save point, so that there is a record to keep
    // The snapshot must wait for this answer, or the save could still be under way and differ
    // between the two looks.
    ASSERT_TRUE(first->ReadLine());
    const std::vector<std::string> before = Snapshot(data);
    ASSERT_THAT(before, Contains(StartsWith("prefs/data ")));

    for (const std::string_view program : {"dewdrop_playtest", "dewdrop"}) {
        SCOPED_TRACE(program);
        // The offscreen driver lets the full game start without a display. The leak report is
        // turned off because the error output is compared to the last letter.
        ChildProcess second(program, {"--data-dir=" + data.string()}, folder / "second.stderr",
                            {"SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0"});
        // Should the second copy play after all, it would set 5 coins and quit in good order,
        // which the exit status, the snapshot and the coins of the first copy would each show.
        second.Write("coins 5\nquit\n");
        const std::optional<int> status = second.Wait(ChildProcess::Seconds(20));
        ASSERT_TRUE(status) << "still running";
        // The raw status also tells a crash by signal from an ordinary exit, and a crash does not
        // count as a refusal.
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0) << *status;
        EXPECT_EQ(second.Errors(),
                  fmt::format("{}: another copy of the game is playing on {}; close it, or name "
                              "another folder with --data-dir\n",
                              program == "dewdrop" ? "dewdrop" : "playtest", data.string()));
        EXPECT_EQ(Snapshot(data), before);
    }

    first->Write("state\n");
    EXPECT_THAT(first->ReadLine(), testing::Optional(HasSubstr(R"("coinNum":77)")));
}

TEST_F(FolderLockTest, KilledCopyLeavesItsFolderFreeForTheNext)
{
    const fs::path data = folder / "data";
    const auto killed = StartPlayer(data);
    // SIGKILL cannot be caught, so the player has no chance to tidy up: the lock has to go with
    // the process, whatever file is left behind.
    killed->Signal(SIGKILL);
    // Until the killed process is really gone it may still hold the lock, so the next one starts
    // after this.
    ASSERT_TRUE(killed->Wait());

    ChildProcess next("dewdrop_playtest", {"--data-dir=" + data.string()}, folder / "next.stderr");
    next.Write("coins 9\nquit\n");
    const std::optional<int> status = next.Wait();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << next.Errors();
    std::ifstream saved(data / "prefs" / "data");
    // The comma after the 9 rules out a longer number such as 90.
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(saved), {}),
                HasSubstr(R"("coinNum":9,)"));
}

} // namespace
} // namespace dewdrop
