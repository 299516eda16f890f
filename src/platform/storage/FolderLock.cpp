#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace dewdrop {
namespace {

namespace fs = std::filesystem;

/// The base directory rules ask that a folder made for a user's data be theirs alone.
constexpr mode_t kFolderMode = 0700, kFileMode = 0666;
/// Each round is lost only to another copy that replaced a link at the lock's name meanwhile.
constexpr int kMostRounds = 8;

std::string Why(int error)
{
    return std::generic_category().message(error);
}

void MakeFolders(const fs::path& folder)
{
    fs::path made;
    for (const fs::path& name : folder) {
        made /= name;
        mkdir(made.c_str(), kFolderMode); // what stands there is opened next
    }
}

/// Replaces a link at the lock's name, which is never followed, and makes the file when missing.
OwnedDescriptor OpenLockFile(int folder)
{
    const std::string name(FolderLock::kFile);
    constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    OwnedDescriptor file(openat(folder, name.c_str(), kFlags, kFileMode));
    if (!file && errno == ELOOP && unlinkat(folder, name.c_str(), 0) == 0)
        file = OwnedDescriptor(openat(folder, name.c_str(), kFlags, kFileMode));
    return file;
}

/// Whether the name still leads to the file locked, which another copy may have unlinked in the
/// moment between its opening and its locking.
bool StillNamed(int folder, int file)
{
    const std::string name(FolderLock::kFile);
    struct stat locked{}, named{};
    return fstat(file, &locked) == 0 &&
           fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

} // namespace

FolderLock FolderLock::Take(const fs::path& folder, std::string& problem)
{
    const auto fail = [&](std::string_view why) {
        problem = fmt::format("cannot use the data folder {}: {}", folder.string(), why);
        return FolderLock();
    };
    MakeFolders(folder);
    const OwnedDescriptor top(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!top)
        return fail(Why(errno));

    const std::string lockFile = (folder / kFile).string();
    for (int round = 0; round < kMostRounds; ++round) {
        OwnedDescriptor file = OpenLockFile(top.Get());
        if (const int error = errno; !file)
            return fail(fmt::format("{}: {}", lockFile, Why(error)));
        struct stat about{};
        if (fstat(file.Get(), &about) != 0 || !S_ISREG(about.st_mode))
            return fail(fmt::format("{} is not a regular file", lockFile));
        if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (const int error = errno; error != EWOULDBLOCK)
                return fail(fmt::format("cannot lock {}: {}", lockFile, Why(error)));
            problem = fmt::format(
                "another copy of the game is playing on {}; close it, or name another folder "
                "with --data-dir",
                folder.string());
            return FolderLock();
        }
        if (StillNamed(top.Get(), file.Get()))
            return FolderLock(std::move(file));
    }
    return fail("its lock keeps being replaced");
}

} // namespace dewdrop
