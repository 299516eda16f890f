/*
 * The program reads its options, checks everything the game needs, and then steps the game until
 * it asks to quit. Play makes its checks in a fixed order, from the options to the content and the
 * data folder, and builds the host and the app only once all have passed. A check that fails
 * throws, and main turns the exception into one line on stderr and a failing exit code.
 */
#include "platform/app/App.h"
#include "platform/app/Log.h"
#include "platform/app/Settings.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/SizeOption.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FolderLock.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;

struct Options {
    HostPaths paths;
    std::string size = "1280x720";
    bool fullscreen = false;
    bool verbose = false;
};

/// Beside the program's folder in a build tree; under share/ once installed.
fs::path FindContent()
{
    // The link gives the program's real path, whatever folder it was started from. For
    // /usr/bin/dewdrop the top is /usr, and the content is looked for in /usr/share/dewdrop first.
    const fs::path top = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const char* folder : {"share/dewdrop", "content"}) {
        if (fs::is_directory(top / folder / "templates"))
            return top / folder;
    }
    throw std::runtime_error(fmt::format("the game's content is missing from {}", top.string()));
}

/// A second copy on the folder would save over what this one plays, so it is refused before it
/// writes anything there.
FolderLock RequireOwnFolder(const fs::path& folder)
{
    std::string problem;
    FolderLock lock = FolderLock::Take(folder, problem);
    if (!lock.IsHeld())
        throw std::runtime_error(problem);
    return lock;
}

/// Permissions alone do not tell: the disk may be read-only, or no real disk at all.
void RequireWritable(const fs::path& folder)
{
    // mkstemp writes the name it chose over the six X's, so it needs a buffer of its own that can
    // be changed.
    std::string probe = folder / "probe-XXXXXX";
    const int file = mkstemp(probe.data());
    if (file < 0)
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}; name another with --data-dir",
                        folder.string(), std::generic_category().message(errno)));
    close(file);
    // The folder has already proved writable, so failing to remove the probe does not stop the
    // game.
    std::error_code ignored;
    fs::remove(probe, ignored);
}

/// The player asked for that file, so the game does not start without it.
void RequireReadableSettings(const fs::path& file)
{
    std::string error;
    if (!file.empty() && !Settings::ReadFile(file, error))
        throw std::runtime_error(
            fmt::format("cannot use the settings in {}: {}", file.string(), error));
}

void Play(Options options)
{
    // A mistyped size is refused before any folder is touched.
    const std::optional<IVec2> size = ParseScreenSize(options.size);
    if (!size)
        throw std::runtime_error("--size takes a width and a height, such as 1280x720");
    RequireReadableSettings(options.paths.settings);
    options.paths.content = FindContent();
    if (options.paths.data.empty())
        options.paths.data = DesktopHost::DefaultDataFolder();
    // The lock has to be a named variable that outlives the game. Declared before the host and the
    // app, it is released after both are gone.
    const FolderLock lock = RequireOwnFolder(options.paths.data);
    // This writes a file, so it waits until the folder is known to be ours.
    RequireWritable(options.paths.data);

    DesktopHost host(options.paths, *size, options.fullscreen);
    App app(host);
    SetLogVerbose(options.verbose);
    LoadScene(App::kFirstScene);
    while (!app.QuitRequested())
        app.Step();
}

} // namespace
} // namespace dewdrop

int main(int argc, char** argv)
{
    // The parser writes straight into these fields, so an option that is not given keeps its
    // default.
    dewdrop::Options options;
    CLI::App flags("Dewdrop Cottage: a magical home to play in.", "dewdrop");
    flags.set_version_flag("--version", "Dewdrop Cottage " DEWDROP_VERSION);
    flags.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    flags.add_option("--size", options.size, "The window's size (1280x720)")->type_name("WxH");
    flags.add_option("--data-dir", options.paths.data, "Where the game is saved")->type_name("DIR");
    flags.add_option("--settings", options.paths.settings, "JSON that overrides the settings")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    flags.add_flag("--verbose", options.verbose, "Keep the developer log on");
    flags.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("dewdrop: {} (see --help)\n", error.what());
    });
    // On a bad option, and also for --help and --version, this macro prints its text and returns
    // from main.
    CLI11_PARSE(flags, argc, argv);

    try {
        dewdrop::Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "dewdrop: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
