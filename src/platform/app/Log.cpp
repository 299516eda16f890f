/*
 * Writes errors and developer log lines to stderr, and passes errors on to the host. The switches
 * and the stack of places live in a service, so each app starts with fresh ones. Error reporting
 * first checks that an app runs, and writes the bare text when none does.
 */
#include "platform/app/Log.h"

#include "platform/app/App.h"

#include <cstdio>

namespace dewdrop {

namespace {

struct LogState {
    bool enabled = true;
    bool verbose = false;
    std::vector<std::string> places;
};

} // namespace

void ReportErrorText(std::string_view text)
{
    std::string line;
    if (App::IsRunning()) {
        // Outermost first: places "a" and "b" with the text "c" give "a: b: c".
        for (const std::string& place : Service<LogState>().places)
            line += place + ": ";
    }
    line += text;
    std::fputs(("dewdrop: " + line + "\n").c_str(), stderr);
    if (App::IsRunning())
        CurrentHost().Note(Happening::Error, line);
}

void LogText(std::string_view text)
{
    const LogState& state = Service<LogState>();
    if (state.enabled || state.verbose)
        std::fputs(fmt::format("[log] {}\n", text).c_str(), stderr);
}

void SetLogEnabled(bool enabled)
{
    Service<LogState>().enabled = enabled;
}

void SetLogVerbose(bool verbose)
{
    Service<LogState>().verbose = verbose;
}

ErrorPlace::ErrorPlace(std::string place)
{
    Service<LogState>().places.push_back(std::move(place));
}

ErrorPlace::~ErrorPlace()
{
    Service<LogState>().places.pop_back();
}

} // namespace dewdrop
