#include "platform/host/DesktopHost.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;

/// While one of these lives, the variable has that value, or none.
class Variable {
public:
    Variable(const char* name, const char* value) : name(name)
    {
        if (const char* present = std::getenv(name))
            before = present;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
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
        const Variable dataHome("XDG_DATA_HOME", each.dataHome ? each.dataHome->c_str() : nullptr);
        const Variable homeFolder("HOME", each.home ? each.home->c_str() : nullptr);
        EXPECT_EQ(DesktopHost::DefaultDataFolder(), each.folder);
    }
    EXPECT_FALSE(fs::exists(data) || fs::exists(home));
}

} // namespace
} // namespace dewdrop
