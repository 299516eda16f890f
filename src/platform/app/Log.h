#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace dewdrop {

void ReportErrorText(std::string_view text);
void LogText(std::string_view text);

/// A failure that a sound game never has: a missing resource, a failed write. It always reaches
/// stderr and the host.
template <class... Args>
void ReportError(fmt::format_string<Args...> format, Args&&... args)
{
    ReportErrorText(fmt::format(format, std::forward<Args>(args)...));
}

/// A line for the developer log.
template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args)
{
    LogText(fmt::format(format, std::forward<Args>(args)...));
}

/// The game's own switch for the developer log, which goes to stderr and starts switched on.
void SetLogEnabled(bool enabled);
/// A verbose run shows the developer log whatever the game's switch says.
void SetLogVerbose(bool verbose);

/// While one of these lives, every reported error begins with its text.
class ErrorPlace {
public:
    explicit ErrorPlace(std::string place);
    ErrorPlace(const ErrorPlace&) = delete;
    ErrorPlace& operator=(const ErrorPlace&) = delete;
    ~ErrorPlace();
};

} // namespace dewdrop
