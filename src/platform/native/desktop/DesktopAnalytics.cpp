#include "platform/native/desktop/DesktopAnalytics.h"

#include "platform/app/App.h"
#include "platform/core/OwnedDescriptor.h"
#include "platform/native/desktop/Answers.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace dewdrop {

namespace fs = std::filesystem;

namespace {

/// The log at `file` to append to. What stands at that name but is not a file of the log's own,
/// such as a link (whose target may lie outside the data folder), a pipe or a second name of
/// another file, is replaced by a new file; a folder is left alone, and the log cannot be written.
OwnedDescriptor OpenLog(const fs::path& file)
{
    struct stat status{};
    const bool foreign = lstat(file.c_str(), &status) == 0 && !S_ISDIR(status.st_mode) &&
                         (!S_ISREG(status.st_mode) || status.st_nlink > 1);
    if (foreign)
        unlink(file.c_str());
    constexpr mode_t kPermissions = 0644;
    // O_NOFOLLOW keeps a link that appears after that check from being followed; O_NONBLOCK keeps
    // a pipe from holding the game.
    OwnedDescriptor log(
        open(file.c_str(),
             O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
             kPermissions));
    if (log && (fstat(log.Get(), &status) != 0 || !S_ISREG(status.st_mode))) {
        errno = EEXIST;
        return OwnedDescriptor();
    }
    return log;
}

bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// False, with errno set, when the line could not be written.
bool AppendLine(const fs::path& folder, std::string_view line)
{
    OwnedDescriptor log = OpenLog(folder / DesktopAnalytics::kFile);
    struct stat status{};
    if (!log || fstat(log.Get(), &status) != 0)
        return false;
    if (static_cast<std::uintmax_t>(status.st_size) + line.size() >
        DesktopAnalytics::kLargestFile) {
        // A rename replaces a link at the older file's name rather than following it.
        if (rename((folder / DesktopAnalytics::kFile).c_str(),
                   (folder / DesktopAnalytics::kOlderFile).c_str()) != 0)
            return false;
        log = OpenLog(folder / DesktopAnalytics::kFile);
    }
    return log && WriteAll(log.Get(), line);
}

} // namespace

void DesktopAnalytics::CheckDependencies(std::function<void(DependencyStatus)> onChecked)
{
    const auto status = ParseEnum<DependencyStatus>(Settings::Text("analyticsStatus"));
    Answer(
        std::bind_front(std::move(onChecked), status.value_or(DependencyStatus::UnavailableOther)));
}

void DesktopAnalytics::LogEvent(std::string_view name)
{
    Append(Json::Members{{"event", name}});
}

void DesktopAnalytics::LogEvent(std::string_view name, std::string_view parameter, double value)
{
    Append(Json::Members{{"event", name}, {std::string(parameter), value}});
}

void DesktopAnalytics::Append(const Json& event)
{
    CurrentHost().Note(Happening::Analytics, event["event"].AsText());

    const fs::path& folder = CurrentHost().Paths().data;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (AppendLine(folder, event.Dump() + '\n'))
        return;
    if (!std::exchange(failureReported, true))
        ReportError("Cannot write {}: {}", (folder / kFile).string(), std::strerror(errno));
}

} // namespace dewdrop
