/*
 * Keeps the clocks, input and notes of a run without a window. AwaitFrame counts frames, and both
 * clocks are worked out from that count, so they stand still between frames. MoveClock shifts the
 * start from which the wall clock counts and leaves the steady clock untouched. Events and
 * happenings pile up until they are taken, which empties their list.
 */
#include "playtest/ScriptedHost.h"

#include "platform/native/desktop/DesktopKits.h"
#include "platform/net/HttpClient.h"

#include <ctime>
#include <thread>
#include <utility>

namespace dewdrop {

using std::chrono::system_clock;

namespace {

bool ClockShows(std::chrono::duration<double> sinceEpoch)
{
    return sinceEpoch >= ScriptedHost::kEarliestClock.time_since_epoch() &&
           sinceEpoch < ScriptedHost::kLatestClock.time_since_epoch();
}

} // namespace

std::optional<system_clock::time_point> ScriptedHost::ParseLocalTime(const std::string& text)
{
    std::tm local{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
    // The end pointer has to stand at the closing zero, so trailing text such as a time zone is
    // refused.
    if (!end || *end != '\0')
        return std::nullopt;
    // Lets mktime find out whether summer time applies; the zero left by the braces would claim
    // that it does not.
    local.tm_isdst = -1;
    // A failing mktime gives -1, a second before 1970, which the range check below turns away.
    const std::chrono::sys_seconds moment{std::chrono::seconds(std::mktime(&local))};
    if (!ClockShows(moment.time_since_epoch()))
        return std::nullopt;
    return moment;
}

ScriptedHost::ScriptedHost(Options given)
    : options(std::move(given)),
      http(MakeCurlClient()),
      native(std::make_unique<NativeKits>(MakeDesktopKits()))
{
    if (options.paths.content.empty()) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe");
        options.paths.content = program.parent_path().parent_path() / "content";
    }
}

ScriptedHost::~ScriptedHost() = default;

bool ScriptedHost::MoveClock(std::chrono::duration<double> by)
{
    // Worked out in floating point, which cannot overflow; the margins of the clock's range dwarf
    // its rounding.
    if (!ClockShows(WallClock().time_since_epoch() + by))
        return false;
    options.now += std::chrono::duration_cast<system_clock::duration>(by);
    return true;
}

std::vector<std::string> ScriptedHost::Take(Happening kind)
{
    return std::exchange(happenings[static_cast<int>(kind)], {});
}

float ScriptedHost::AwaitFrame()
{
    ++frames;
    if (keepsPace) {
        using std::chrono::steady_clock;
        const auto frame = std::chrono::duration_cast<steady_clock::duration>(
            std::chrono::duration<double>(1.0 / kFramesPerSecond));
        // A frame that ran late starts the count anew rather than hurry the ones after it.
        nextFrameDue = std::max(nextFrameDue, steady_clock::now());
        // The first frame does not wait, as its due time has just been raised to now.
        std::this_thread::sleep_until(nextFrameDue);
        nextFrameDue += frame;
    }
    return frameSeconds;
}

std::vector<HostEvent> ScriptedHost::TakeEvents()
{
    return std::exchange(events, {});
}

system_clock::time_point ScriptedHost::WallClock() const
{
    // Dividing the whole count, not adding up rounded frames, keeps errors from growing: 90 frames
    // give exactly 1.5 seconds.
    return options.now + system_clock::duration(std::chrono::seconds(frames)) / kFramesPerSecond;
}

std::chrono::steady_clock::time_point ScriptedHost::SteadyClock() const
{
    using std::chrono::steady_clock;
    return steady_clock::time_point{} +
           steady_clock::duration(std::chrono::seconds(frames)) / kFramesPerSecond;
}

void ScriptedHost::Note(Happening kind, std::string_view text)
{
    happenings[static_cast<int>(kind)].emplace_back(text);
}

} // namespace dewdrop
