#include "platform/storage/Storage.h"

#include "platform/app/App.h"
#include "platform/app/Log.h"
#include "platform/core/OwnedDescriptor.h"
#include "platform/core/RegularFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <limits>
#include <span>
#include <system_error>
#include <utility>

namespace dewdrop::Storage {
namespace {

namespace fs = std::filesystem;

/// Less the umask, as for any program's new files.
constexpr mode_t kFolderMode = 0777, kFileMode = 0666;
constexpr std::string_view kDraftSuffix = ".new";
/// The newest damaged copies of a file that are kept. Older ones make way, so that something that
/// keeps damaging a file cannot fill the disk.
constexpr std::size_t kMostKeptCopies = 5;
constexpr std::string_view kKeptInfix = ".damaged-";

fs::path Resolve(std::string_view path)
{
    return CurrentHost().Paths().data / path;
}

std::string Why(int error)
{
    return std::generic_category().message(error);
}

Problem Failure(std::string_view action, const fs::path& file, std::string_view why)
{
    return fmt::format("cannot {} {}: {}", action, file.string(), why);
}

/// Reports the problem, if there is one.
bool Succeeded(const Problem& problem)
{
    if (!problem.empty())
        ReportErrorText(problem);
    return problem.empty();
}

bool StaysInside(const fs::path& relative)
{
    return relative.is_relative() && relative.has_filename() &&
           std::ranges::none_of(relative,
                                [](const fs::path& name) { return name == "." || name == ".."; });
}

/// The folder that holds `path`, each folder on the way made when `make` and it is missing. A link
/// in place of a folder is followed, as reading follows it, since one may be set up to keep the
/// saves elsewhere; only the names of files are never followed.
OwnedDescriptor OpenFolderOf(std::string_view path, bool make, std::string& why)
{
    const fs::path relative(path);
    if (!StaysInside(relative)) {
        why = "the path leads out of the data folder";
        return OwnedDescriptor();
    }
    const fs::path root = CurrentHost().Paths().data;
    std::error_code ignored;
    if (make)
        fs::create_directories(root, ignored);

    OwnedDescriptor folder(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const fs::path& name : relative.parent_path()) {
        if (!folder)
            break;
        if (make)
            mkdirat(folder.Get(), name.c_str(), kFolderMode); // what stands there is opened next
        OwnedDescriptor inner(
            openat(folder.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!inner)
            why = Why(errno);
        folder = std::move(inner);
    }
    if (!folder && why.empty())
        why = Why(errno);
    return folder;
}

/// Clears a draft that a failed save left, or whatever else stands at its name, so that writing
/// the draft never follows a link.
std::string ClearDraft(int folder, const std::string& draft, const fs::path& draftPath)
{
    if (unlinkat(folder, draft.c_str(), 0) == 0 || errno == ENOENT)
        return {};
    if (errno != EISDIR && errno != EPERM)
        return Why(errno);
    std::error_code error;
    fs::remove_all(draftPath, error);
    return error ? error.message() : std::string();
}

std::string WriteDraft(int folder, const std::string& draft, std::string_view bytes)
{
    const OwnedDescriptor file(openat(
        folder, draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode));
    if (!file)
        return Why(errno);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = write(file.Get(), bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return Why(written < 0 ? errno : EIO);
        done += static_cast<std::size_t>(written);
    }
    return fsync(file.Get()) == 0 ? std::string() : Why(errno);
}

/// The damaged copies kept in one folder.
struct KeptCopies {
    /// The numbers of one file's own, oldest first.
    std::vector<int> own;
    /// The names of every copy there, of that file and of those beside it.
    std::vector<std::string> all;
};

/// The number of a copy of `name` kept as `entry`, if it is one.
std::optional<int> KeptNumber(std::string_view entry, std::string_view name)
{
    if (!entry.starts_with(name) || !entry.substr(name.size()).starts_with(kKeptInfix))
        return std::nullopt;
    const std::string_view digits = entry.substr(name.size() + kKeptInfix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Only the names that this program gives.
    if (error != std::errc() || end != digits.data() + digits.size() || number < 1 ||
        digits != std::to_string(number))
        return std::nullopt;
    return number;
}

KeptCopies FindKeptCopies(int folder, std::string_view name)
{
    KeptCopies kept;
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = listed < 0 ? nullptr : fdopendir(listed);
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return kept;
    }
    while (const dirent* entry = readdir(entries)) {
        const std::string_view found = entry->d_name;
        if (const auto number = KeptNumber(found, name))
            kept.own.push_back(*number);
        const auto infix = found.rfind(kKeptInfix);
        if (infix != std::string_view::npos && infix > 0 &&
            KeptNumber(found, found.substr(0, infix)))
            kept.all.emplace_back(found);
    }
    closedir(entries);
    std::ranges::sort(kept.own);
    std::ranges::sort(kept.all);
    return kept;
}

/// True when both names hold regular files of the same bytes. Neither a link nor a pipe is opened
/// for more than a look at what it is.
bool HoldSameBytes(int folder, const std::string& one, const std::string& other)
{
    constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const OwnedDescriptor first(openat(folder, one.c_str(), kFlags));
    const OwnedDescriptor second(openat(folder, other.c_str(), kFlags));
    struct stat aboutFirst{}, aboutSecond{};
    if (!first || !second || fstat(first.Get(), &aboutFirst) != 0 ||
        fstat(second.Get(), &aboutSecond) != 0 || !S_ISREG(aboutFirst.st_mode) ||
        !S_ISREG(aboutSecond.st_mode) || aboutFirst.st_size != aboutSecond.st_size)
        return false;
    if (aboutFirst.st_dev == aboutSecond.st_dev && aboutFirst.st_ino == aboutSecond.st_ino)
        return true;

    constexpr std::size_t kChunk = 64 * 1024;
    std::vector<char> left(kChunk), right(kChunk);
    for (off_t done = 0; done < aboutFirst.st_size;) {
        const ssize_t got = pread(first.Get(), left.data(), kChunk, done);
        if (got <= 0 ||
            pread(second.Get(), right.data(), static_cast<std::size_t>(got), done) != got ||
            !std::equal(left.begin(), left.begin() + got, right.begin()))
            return false;
        done += got;
    }
    return true;
}

/// Removes all but the newest `keeping` of a file's kept copies. One that stays costs only room.
void ForgetOldCopies(int folder, const fs::path& within, std::string_view name,
                     std::span<const int> numbers, std::size_t keeping)
{
    const std::size_t old = numbers.size() - std::min(numbers.size(), keeping);
    for (const int number : numbers.first(old)) {
        const std::string aside = fmt::format("{}{}{}", name, kKeptInfix, number);
        if (unlinkat(folder, aside.c_str(), 0) != 0 && (errno == EISDIR || errno == EPERM)) {
            std::error_code ignored;
            fs::remove_all(Resolve((within / aside).string()), ignored);
        }
    }
    if (old > 0)
        fsync(folder);
}

} // namespace

bool Exists(std::string_view path)
{
    std::error_code ignored;
    return fs::exists(Resolve(path), ignored);
}

std::vector<std::string> List(std::string_view suffix)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(Resolve(""), error), end; it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.ends_with(suffix) && it->is_regular_file(error))
            names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

Reading TryRead(std::string_view path, std::size_t mostBytes)
{
    FileContents found = ReadRegularFile(Resolve(path), mostBytes);
    if (found.error == ENOENT)
        return {};
    // A loop of links is what stands there; any other failure may pass.
    const bool isOutOfReach = found.error != 0 && found.error != ELOOP;
    return {.bytes = std::move(found.bytes),
            .problem = std::move(found.problem),
            .isOutOfReach = isOutOfReach};
}

std::optional<std::string> Read(std::string_view path, std::size_t mostBytes)
{
    Reading found = TryRead(path, mostBytes);
    if (!found.problem.empty())
        Succeeded(Failure("read", Resolve(path), found.problem));
    return std::move(found.bytes);
}

Problem TryWrite(std::string_view path, std::string_view bytes)
{
    const fs::path target = Resolve(path);
    std::string why;
    const OwnedDescriptor folder = OpenFolderOf(path, true, why);
    if (!folder)
        return Failure("write", target, why);

    const std::string name = fs::path(path).filename().string();
    const std::string draft = name + std::string(kDraftSuffix);
    why = ClearDraft(folder.Get(), draft, fs::path(target).concat(kDraftSuffix));
    if (why.empty())
        why = WriteDraft(folder.Get(), draft, bytes);
    if (why.empty() && renameat(folder.Get(), draft.c_str(), folder.Get(), name.c_str()) != 0)
        why = Why(errno);
    if (!why.empty()) {
        unlinkat(folder.Get(), draft.c_str(), 0);
        return Failure("write", target, why);
    }
    // Makes the rename outlast a power cut. Not every file system can, and the file is whole
    // either way.
    fsync(folder.Get());
    return {};
}

bool Write(std::string_view path, std::string_view bytes)
{
    return Succeeded(TryWrite(path, bytes));
}

bool Remove(std::string_view path)
{
    std::error_code error;
    fs::remove(Resolve(path), error);
    return Succeeded(error ? Failure("remove", Resolve(path), error.message()) : Problem());
}

Kept TrySetAside(std::string_view path)
{
    std::string why;
    const OwnedDescriptor folder = OpenFolderOf(path, false, why);
    if (!folder)
        return {.problem = Failure("set aside", Resolve(path), why)};

    const fs::path within = fs::path(path).parent_path();
    const std::string name = fs::path(path).filename().string();
    const KeptCopies kept = FindKeptCopies(folder.Get(), name);
    const auto keptAs = [&within](std::string_view aside) { return (within / aside).string(); };
    for (const std::string& copy : kept.all) {
        if (HoldSameBytes(folder.Get(), name, copy)) {
            ForgetOldCopies(folder.Get(), within, name, kept.own, kMostKeptCopies);
            return {.path = keptAs(copy)};
        }
    }
    if (!kept.own.empty() && kept.own.back() == std::numeric_limits<int>::max())
        return {.problem = Failure("set aside", Resolve(path), "too many damaged copies are kept")};

    const int number = kept.own.empty() ? 1 : kept.own.back() + 1;
    const std::string aside = fmt::format("{}{}{}", name, kKeptInfix, number);
    // A second name leaves the file in place until a save replaces it. A link is kept as a link; a
    // folder cannot have a second name, and moves.
    if (linkat(folder.Get(), name.c_str(), folder.Get(), aside.c_str(), 0) != 0) {
        if (errno != EPERM && errno != EXDEV && errno != EOPNOTSUPP && errno != EMLINK)
            return {.problem = Failure("set aside", Resolve(path), Why(errno))};
        struct stat taken{};
        if (fstatat(folder.Get(), aside.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0)
            return {.problem = Failure("set aside", Resolve(path), Why(EEXIST))};
        if (renameat(folder.Get(), name.c_str(), folder.Get(), aside.c_str()) != 0)
            return {.problem = Failure("set aside", Resolve(path), Why(errno))};
    }
    fsync(folder.Get());
    ForgetOldCopies(folder.Get(), within, name, kept.own, kMostKeptCopies - 1);
    return {.path = keptAs(aside)};
}

std::optional<std::string> SetAside(std::string_view path)
{
    Kept kept = TrySetAside(path);
    Succeeded(kept.problem);
    return std::move(kept.path);
}

} // namespace dewdrop::Storage
