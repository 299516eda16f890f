/*
 * Checks where the desktop game keeps its data and what it says when it cannot. The first test
 * changes this process's own environment, one case at a time, and asks for the folder's name. The
 * second starts the real game as a child with a folder that cannot be made, then reads its exit
 * status and error output.
 */
#include "platform/host/DesktopHost.h"

#include "support/ChildProcess.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;

/// While one of these lives, the variable has that value, or none.
class Variable {
public:
    Variable(const char* name, const char* value) : name(name)
    {
        // Copied into a string, because a later setenv may overwrite what getenv points to.
        if (const char* present = std::getenv(name))
            before = present;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* name;
    std::optional<std::string> before;
};

TEST(DesktopHostTest, DataFolderFollowsTheBaseDirectoryRules)
{
    // Folders that nobody has; choosing one makes nothing.
    const std::string data = fs::temp_directory_path() / "dewdrop-no-such-data";
    const std::string home = fs::temp_directory_path() / "dewdrop-no-such-home";
    const fs::path homeData = fs::path(home) / ".local/share/dewdrop";
    const fs::path passwdData = fs::path(getpwuid(getuid())->pw_dir) / ".local/share/dewdrop";
    // An unset, empty or relative XDG_DATA_HOME gives way to HOME, and a HOME of that kind to the
    // home in the user database.
    const struct {
        std::optional<std::string> dataHome, home;
        fs::path folder;
    } cases[] = {
        {data, home, fs::path(data) / "dewdrop"},
        {{}, home, homeData},
        {"", home, homeData},
        {"data/home", home, homeData},
        {"./data", home, homeData},
        {data, {}, fs::path(data) / "dewdrop"},
        {{}, {}, passwdData},
        {"", "", passwdData},
        {"data/home", "home/ann", passwdData},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("XDG_DATA_HOME {}, HOME {}", each.dataHome.value_or("unset"),
                                 each.home.value_or("unset")));
        // Both go out of scope at the end of each round, so the next case starts from the original
        // environment.
        const Variable dataHome("XDG_DATA_HOME", each.dataHome ? each.dataHome->c_str() : nullptr);
        const Variable homeFolder("HOME", each.home ? each.home->c_str() : nullptr);
        EXPECT_EQ(DesktopHost::DefaultDataFolder(), each.folder);
    }
    EXPECT_FALSE(fs::exists(data) || fs::exists(home));
}

TEST(DesktopHostTest, GameNamesTheDataFolderThatItCannotUse)
{
    std::string pattern = fs::temp_directory_path() / "dewdrop-test-XXXXXX";
    // mkdtemp writes the final name over the X's, so the pattern must be a string that can be
    // changed.
    const fs::path folder = mkdtemp(pattern.data());
    // With a plain file as its parent, the folder "dewdrop" cannot be made, whoever runs the test.
    std::ofstream(folder / "file") << "not a folder";

    ChildProcess game("dewdrop", {}, folder / "stderr",
                      {"XDG_DATA_HOME=" + (folder / "file").string(), "SDL_VIDEODRIVER=offscreen",
                       "ASAN_OPTIONS=detect_leaks=0"});
    const std::optional<int> status = game.Wait(ChildProcess::Seconds(20));

    ASSERT_TRUE(status) << "still running";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0);
    // The whole error output is compared, so a leak report at exit would also fail here.
    EXPECT_EQ(game.Errors(),
              fmt::format("dewdrop: cannot use the data folder {}: Not a directory\n",
                          (folder / "file" / "dewdrop").string()));
    fs::remove_all(folder);
}

} // namespace
} // namespace dewdrop
