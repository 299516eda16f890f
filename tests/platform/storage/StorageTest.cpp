#include "platform/storage/Storage.h"

#include "platform/storage/Preferences.h"
#include "support/AppTest.h"

#include <sys/resource.h>

#include <csignal>

namespace dewdrop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using StorageTest = AppTest;

TEST_F(StorageTest, FilesKeepEveryByteAcrossRuns)
{
    const std::string bytes = std::string("a\0\xff\r\n", 5) + std::string(50'000, 'x');
    EXPECT_EQ(Storage::Read("promos/icons/one"), std::nullopt);
    ASSERT_TRUE(Storage::Write("promos/icons/one", bytes));
    Restart();
    EXPECT_EQ(Storage::Read("promos/icons/one"), bytes);
    ASSERT_TRUE(Storage::Write("promos/icons/one", ""));
    EXPECT_EQ(Storage::Read("promos/icons/one"), "");
    EXPECT_TRUE(Storage::Remove("promos/icons/one"));
    EXPECT_FALSE(Storage::Exists("promos/icons/one"));
}

TEST_F(StorageTest, WriteThatFailsHalfWayLeavesTheOldTextAndIsReported)
{
    ASSERT_TRUE(Preferences::Set("data", "old"));

    constexpr rlim_t kRoomOnDisk = 1 << 20;
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{kRoomOnDisk, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool stored = Preferences::Set("data", std::string(2 * kRoomOnDisk, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(stored);
    EXPECT_THAT(Take(Happening::Error), ElementsAre(HasSubstr("prefs/data")));
    EXPECT_EQ(Preferences::Get("data"), "old");
    EXPECT_EQ(Preferences::GetBackup("data"), "old");
}

TEST_F(StorageTest, UnreadableFileIsNotMistakenForAMissingOrEmptyOne)
{
    std::filesystem::create_directories(options.paths.data / "prefs/data");
    EXPECT_TRUE(Preferences::Has("data"));
    EXPECT_EQ(Preferences::Get("data"), std::nullopt);
    EXPECT_THAT(Take(Happening::Error), ElementsAre(HasSubstr("cannot read")));
}

TEST_F(StorageTest, DamagedTextsAreAllKeptAndTheLastSaveSurvivesThem)
{
    Preferences::Set("data", "older");
    Preferences::Set("data", "last");
    Storage::Write("prefs/data", "torn");
    const auto first = Preferences::SetAside("data");
    Storage::Write("prefs/data", "torn again");
    const auto second = Preferences::SetAside("data");

    EXPECT_FALSE(Preferences::Has("data"));
    EXPECT_EQ(Storage::Read(first.value()), "torn");
    EXPECT_EQ(Storage::Read(second.value()), "torn again");
    EXPECT_EQ(Preferences::GetBackup("data"), "last");
}

} // namespace
} // namespace dewdrop
