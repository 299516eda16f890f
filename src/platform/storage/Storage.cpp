#include "platform/storage/Storage.h"

#include "platform/app/App.h"
#include "platform/app/Log.h"
#include "platform/core/OwnedDescriptor.h"
#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace dewdrop::Storage {
namespace {

namespace fs = std::filesystem;

/// Less the umask, as for any program's new files.
constexpr mode_t kFolderMode = 0777, kFileMode = 0666;
constexpr std::string_view kDraftSuffix = ".new";
/// Far more damaged copies than years of bad luck make; beyond it something keeps making them.
constexpr int kMostKeptCopies = 10'000;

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

    const std::string name = fs::path(path).filename().string();
    for (int number = 1; number <= kMostKeptCopies; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", name, number);
        // A second name leaves the file in place until a save replaces it. A link is kept as a
        // link; a folder cannot have a second name, and moves.
        bool kept = linkat(folder.Get(), name.c_str(), folder.Get(), aside.c_str(), 0) == 0;
        if (!kept && errno == EEXIST)
            continue;
        if (!kept && errno != EPERM && errno != EXDEV && errno != EOPNOTSUPP && errno != EMLINK)
            return {.problem = Failure("set aside", Resolve(path), Why(errno))};
        if (!kept) {
            struct stat taken{};
            if (fstatat(folder.Get(), aside.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0)
                continue;
            if (renameat(folder.Get(), name.c_str(), folder.Get(), aside.c_str()) != 0)
                return {.problem = Failure("set aside", Resolve(path), Why(errno))};
        }
        fsync(folder.Get());
        return {.path = fmt::format("{}.damaged-{}", path, number)};
    }
    return {.problem = Failure("set aside", Resolve(path), "too many damaged copies are kept")};
}

std::optional<std::string> SetAside(std::string_view path)
{
    Kept kept = TrySetAside(path);
    Succeeded(kept.problem);
    return std::move(kept.path);
}

} // namespace dewdrop::Storage
