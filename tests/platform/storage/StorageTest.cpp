/*
 * Checks the files under the data folder, and the preferences kept in them with a backup and
 * set-aside copies of damaged texts. A write goes to a draft named ".new" beside the file, and the
 * old text must survive if that fails. The tests put links, pipes, folders and oversized files
 * where a plain file is expected, then look at the disk directly as well as through the storage
 * calls. Reads must tell a missing file from an empty or unreadable one, and writes must stay
 * inside the folder.
 */
#include "platform/storage/Storage.h"

#include "platform/storage/Preferences.h"
#include "support/AppTest.h"
#include "support/PipeRelease.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class StorageTest : public AppTest {
protected:
    fs::path InData(std::string_view path) const { return options.paths.data / path; }

    static std::string Contents(const fs::path& file)
    {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(StorageTest, FilesKeepEveryByteAcrossRuns)
{
    // The length is given because the text holds a zero byte; without it the string would end
    // after the "a".
    const std::string bytes = std::string("a\0\xff\r\n", 5) + std::string(50'000, 'x');
    EXPECT_EQ(Storage::Read("promos/icons/one"), std::nullopt);
    ASSERT_TRUE(Storage::Write("promos/icons/one", bytes));
    Restart();
    EXPECT_EQ(Storage::Read("promos/icons/one"), bytes);
    ASSERT_TRUE(Storage::Write("promos/icons/one", ""));
    // An empty file reads as an empty text, unlike the missing one above, which gives no value.
    EXPECT_EQ(Storage::Read("promos/icons/one"), "");
    EXPECT_TRUE(Storage::Remove("promos/icons/one"));
    EXPECT_FALSE(Storage::Exists("promos/icons/one"));
}

TEST_F(StorageTest, WriteThatFailsHalfWayLeavesTheOldTextAndSaysWhy)
{
    ASSERT_THAT(Preferences::Set("data", "old"), IsEmpty());

    // A limit of 1 MiB on file size stands in for a full disk: the text of 2 MiB fails partway
    // through, with part of the draft written.
    constexpr rlim_t kRoomOnDisk = 1 << 20;
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{kRoomOnDisk, usual.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves
    // the write to fail with an error that the code can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string problem = Preferences::Set("data", std::string(2 * kRoomOnDisk, 'x'));
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(problem, HasSubstr("prefs/data"));
    EXPECT_EQ(Preferences::Get("data"), "old");
    EXPECT_EQ(Preferences::GetBackup("data"), "old");
    EXPECT_FALSE(fs::exists(InData("prefs/data.new")));
}

TEST_F(StorageTest, UnreadableFileIsNotMistakenForAMissingOrEmptyOne)
{
    fs::create_directories(InData("prefs/data"));
    // A folder stands at the name: something is there, yet it has no text. A caller that took this
    // for a first start might save over it.
    EXPECT_TRUE(Preferences::Has("data"));
    EXPECT_EQ(Preferences::Get("data"), std::nullopt);
    EXPECT_THAT(Take(Happening::Error), ElementsAre(HasSubstr("cannot read")));
}

TEST_F(StorageTest, OnlyARegularFileOfBoundedSizeIsReadAndNothingElseHoldsTheGameUp)
{
    constexpr std::size_t kMost = 100;
    const fs::path file = InData("prefs/data");
    // Each case puts something at the file's name and tells what reading it gives. No bytes and no
    // problem means that the file is missing; no bytes with a problem means that something is
    // there but cannot be read.
    const struct {
        std::string_view what;
        std::function<void()> make;
        std::optional<std::string> bytes;
        std::string_view problem;
        bool isOutOfReach = false;
    } cases[] = {
        {"a file at the limit", [&] { std::ofstream(file) << std::string(kMost, 'x'); },
         std::string(kMost, 'x'), ""},
        {"a file beyond it",
         [&] { std::ofstream(file) << std::string(kMost + 1, 'x'); },
         {},
         "larger than 100 bytes"},
        {"a pipe", [&] { mkfifo(file.c_str(), 0600); }, {}, "not a regular file"},
        {"a folder", [&] { fs::create_directory(file); }, {}, "not a regular file"},
        {"a device without end",
         [&] { fs::create_symlink("/dev/zero", file); },
         {},
         "not a regular file"},
        {"a link to a file",
         [&] {
             std::ofstream(InData("elsewhere")) << "linked";
             // A link's target counts from the folder of the link, so this leads from prefs up to
             // the file just written.
             fs::create_symlink("../elsewhere", file);
         },
         "linked", ""},
        {"a link to nothing", [&] { fs::create_symlink("nowhere", file); }, {}, ""},
        {"a link to itself", [&] { fs::create_symlink("data", file); }, {}, "symbolic links"},
        {"a file in place of the folder",
         [&] {
             fs::remove_all(file.parent_path());
             std::ofstream(file.parent_path()) << "not a folder";
         },
         {},
         "Not a directory",
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Removes whatever the last case left, a plain file in place of the folder included; links
        // go without their targets.
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        each.make();

        const PipeRelease release(file);
        const Storage::Reading found = Storage::TryRead("prefs/data", kMost);
        EXPECT_EQ(found.bytes, each.bytes);
        EXPECT_THAT(found.problem, HasSubstr(each.problem));
        // Every text contains the empty one, so the check above passes for any problem where none
        // is expected. This one catches it.
        EXPECT_EQ(found.problem.empty(), each.problem.empty());
        EXPECT_EQ(found.isOutOfReach, each.isOutOfReach);
    }
    // The last case left a plain file where the prefs folder belongs.
    fs::remove_all(file.parent_path());
}

TEST_F(StorageTest, WriteReplacesWhatStandsAtItsDraftAndNeverFollowsALink)
{
    const fs::path draft = InData("prefs/data.new");
    // Lies outside the data folder. A write that followed a link at the draft would put "ours"
    // into it.
    const fs::path target = folder / "someone else's";
    const struct {
        std::string_view what;
        std::function<void()> make;
    } cases[] = {
        {"a link to a file", [&] { fs::create_symlink(target, draft); }},
        {"a link to nothing",
         [&] {
             fs::remove(target);
             fs::create_symlink(target, draft);
         }},
        {"a folder", [&] { fs::create_directories(draft / "inner"); }},
        {"a pipe", [&] { mkfifo(draft.c_str(), 0600); }},
        {"a file", [&] { std::ofstream(draft) << "half a save"; }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        fs::create_directories(draft.parent_path());
        // Written afresh each time, since the case of the link to nothing removes it.
        std::ofstream(target) << "theirs";
        each.make();

        EXPECT_TRUE(Storage::Write("prefs/data", "ours"));
        EXPECT_EQ(Storage::Read("prefs/data"), "ours");
        // Looks at the entry itself: a leftover link to nothing would pass for absent if it were
        // followed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
        // A missing target is fine, as in the case that removed it. One that exists must be
        // untouched, which also catches a write that created it through the link.
        EXPECT_EQ(fs::exists(target) ? Contents(target) : "theirs", "theirs");
    }
}

TEST_F(StorageTest, LinkedFolderIsReadAndWrittenThroughButALinkedFileIsReplaced)
{
    // As a parent may keep the saves elsewhere: the data folder and `prefs` are both links.
    const fs::path saves = folder / "saves", prefs = folder / "kept prefs";
    fs::create_directories(saves);
    fs::create_directories(prefs);
    options.paths.data = folder / "linked data";
    fs::create_directory_symlink(saves, options.paths.data);
    fs::create_directory_symlink(prefs, saves / "prefs");
    // The new data path counts from the next start.
    Restart();
    const fs::path theirs = folder / "someone else's";
    std::ofstream(theirs) << "theirs";
    // Saving also writes the backup, so one save is enough to meet this link.
    fs::create_symlink(theirs, prefs / "data.backup");

    EXPECT_THAT(Preferences::Set("data", "saved"), IsEmpty());
    EXPECT_EQ(Preferences::Get("data"), "saved");
    // Read at the real place, which shows that the save went through both linked folders and did
    // not replace them.
    EXPECT_EQ(Contents(prefs / "data"), "saved");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(prefs / "data.backup")));
    EXPECT_EQ(Contents(theirs), "theirs");
    EXPECT_THAT(Preferences::SetAside("data").path, Optional(std::string("prefs/data.damaged-1")));
    EXPECT_EQ(Contents(prefs / "data.damaged-1"), "saved");
}

TEST_F(StorageTest, WriteStaysInsideTheDataFolder)
{
    EXPECT_THAT(Storage::TryWrite("../escaped", "x"), HasSubstr("leads out of the data folder"));
    // Begins inside the folder and climbs out later, so a look at the start of the path would not
    // be enough.
    EXPECT_THAT(Storage::TryWrite("prefs/../../escaped", "x"),
                HasSubstr("leads out of the data folder"));
    EXPECT_FALSE(fs::exists(options.paths.data.parent_path() / "escaped"));
}

TEST_F(StorageTest, DamagedTextsAreAllKeptAndTheLastSaveSurvivesThem)
{
    Preferences::Set("data", "older");
    Preferences::Set("data", "last");
    // Written past the preferences, as damage would be, so the backup keeps the last proper save.
    Storage::Write("prefs/data", "torn");
    // A name that a link to nothing stands at is taken.
    fs::create_symlink("nowhere", InData("prefs/data.damaged-1"));
    const auto first = Preferences::SetAside("data");
    // It stays where it was until a save replaces it, so that a save that fails still finds it.
    EXPECT_EQ(Preferences::Get("data"), "torn");
    Storage::Write("prefs/data", "torn again");
    const auto second = Preferences::SetAside("data");

    EXPECT_THAT(first.path, Optional(std::string("prefs/data.damaged-2")));
    EXPECT_EQ(Storage::Read(first.path.value_or("")), "torn");
    EXPECT_EQ(Storage::Read(second.path.value_or("")), "torn again");
    EXPECT_EQ(Preferences::GetBackup("data"), "last");
}

TEST_F(StorageTest, OnlyTheFiveNewestDamagedCopiesOfAFileStayAndNoneIsKeptTwice)
{
    // Names in prefs in sorted order, without the live file. The numbers have one digit, so the
    // order of letters is also that of age.
    const auto keptNames = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(InData("prefs")))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        std::erase(names, "data");
        return names;
    };
    // As an older game left them: one copy a start, a folder among them.
    for (int number = 1; number <= 8; ++number) {
        // Each copy holds its own number as text, which makes it possible to tell below which one
        // was matched.
        if (number != 2)
            Storage::Write(fmt::format("prefs/data.damaged-{}", number), std::to_string(number));
    }
    fs::create_directories(InData("prefs/data.damaged-2/inner"));
    Storage::Write("prefs/data.backup.damaged-1", "backup");

    Storage::Write("prefs/data", "7");
    // The text "7" is already kept as copy 7, so that name is given back and no ninth copy is
    // made. The call still thins the copies out to 4 to 8, and the folder at 2 goes with its
    // content.
    EXPECT_THAT(Preferences::SetAside("data").path, Optional(std::string("prefs/data.damaged-7")));
    Storage::Write("prefs/data", "backup");
    // A match among the copies of the backup counts as well. Those are numbered and limited apart
    // from the others, so this one does not use up any of the five places.
    EXPECT_THAT(Preferences::SetAside("data").path,
                Optional(std::string("prefs/data.backup.damaged-1")));
    EXPECT_THAT(keptNames(),
                ElementsAre("data.backup.damaged-1", "data.damaged-4", "data.damaged-5",
                            "data.damaged-6", "data.damaged-7", "data.damaged-8"));

    Storage::Write("prefs/data", "torn");
    // A new text takes the number after the highest, 9, and pushes out copy 4. Freed low numbers
    // are not used again here, so a higher number stays the newer copy.
    EXPECT_THAT(Preferences::SetAside("data").path, Optional(std::string("prefs/data.damaged-9")));
    EXPECT_THAT(keptNames(),
                ElementsAre("data.backup.damaged-1", "data.damaged-5", "data.damaged-6",
                            "data.damaged-7", "data.damaged-8", "data.damaged-9"));
    EXPECT_EQ(Storage::Read("prefs/data.damaged-9"), "torn");
    EXPECT_EQ(Preferences::Get("data"), "torn");
}

TEST_F(StorageTest, WhatCannotHaveASecondNameIsMovedAside)
{
    // A folder cannot have a hard link, so it cannot be kept under a second name while staying
    // where it is.
    fs::create_directories(InData("prefs/data/inner"));
    const Storage::Kept kept = Preferences::SetAside("data");

    EXPECT_THAT(kept.problem, IsEmpty());
    EXPECT_TRUE(fs::is_directory(InData(kept.path.value_or("")) / "inner"));
    // Unlike a damaged text, which stays until a save replaces it, the folder is gone from its
    // place, and the save below finds the name free.
    EXPECT_FALSE(Preferences::Has("data"));
    EXPECT_THAT(Preferences::Set("data", "saved"), IsEmpty());
}

} // namespace
} // namespace dewdrop
