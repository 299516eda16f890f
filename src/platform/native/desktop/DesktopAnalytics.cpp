#include "platform/native/desktop/DesktopAnalytics.h"

#include "platform/app/App.h"
#include "platform/native/desktop/Answers.h"

#include <fstream>

namespace dewdrop {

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
    namespace fs = std::filesystem;

    CurrentHost().Note(Happening::Analytics, event["event"].AsText());

    const fs::path& folder = CurrentHost().Paths().data;
    const std::string line = event.Dump() + '\n';
    std::error_code failure;
    fs::create_directories(folder, failure);
    const std::uintmax_t size = fs::file_size(folder / kFile, failure);
    if (failure)
        failure.clear(); // There is no file yet.
    else if (size + line.size() > kLargestFile)
        fs::rename(folder / kFile, folder / kOlderFile, failure);

    if (!failure && std::ofstream(folder / kFile, std::ios::app) << line << std::flush)
        return;
    if (!std::exchange(failureReported, true))
        ReportError("Cannot write {}", (folder / kFile).string());
}

} // namespace dewdrop
