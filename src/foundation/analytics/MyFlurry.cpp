#include "foundation/analytics/MyFlurry.h"

#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/app/Time.h"
#include "platform/native/NativeKits.h"

#include <atomic>
#include <cctype>
#include <map>

namespace dewdrop {

namespace {

using CheckResult = std::atomic<std::optional<DependencyStatus>>;

struct AnalyticsState {
    /// Shared with the kit's worker thread, which may answer after the app has ended.
    std::shared_ptr<CheckResult> checked = std::make_shared<CheckResult>();
    /// When each began, in real seconds since the app started: a change of the wall clock on the
    /// way neither stretches nor shortens a stay.
    std::map<std::string, double, std::less<>> timer_Dic;
};

AnalyticsKit& Kit()
{
    return *NativeKits::Current().analytics;
}

bool isAnalyticsReady()
{
    return Service<AnalyticsState>().checked->load() == DependencyStatus::Available;
}

} // namespace

void MyFlurry::InitAnalytics()
{
    object().KeepAcrossScenes();
    const auto checked = Service<AnalyticsState>().checked;
    Kit().CheckDependencies([checked](DependencyStatus status) { checked->store(status); });
    RoutineUtils::ThisDelayUntilCall(
        this, [checked] { return checked->load().has_value(); },
        [checked] {
            if (!isAnalyticsReady())
                Log("Analytics cannot start: {}", EnumName(*checked->load()));
        });
}

void MyFlurry::LogEvent(std::string_view name)
{
    if (isAnalyticsReady())
        Kit().LogEvent(name);
}

void MyFlurry::StartTime(std::string_view name)
{
    Service<AnalyticsState>().timer_Dic[std::string(name)] = RealSecondsSinceStart();
}

void MyFlurry::EndTime(std::string_view name)
{
    auto& timers = Service<AnalyticsState>().timer_Dic;
    const auto timer = timers.find(name);
    if (timer == timers.end())
        return Log("The timed key {} does not exist", name);
    if (isAnalyticsReady())
        Kit().LogEvent(name, "time", RealSecondsSinceStart() - timer->second);
    timers.erase(timer);
}

std::string MyFlurry::NameOf(FairyType fairyType)
{
    std::string name(EnumName(fairyType));
    for (char& letter : name)
        letter = static_cast<char>(std::toupper(letter));
    return name;
}

void MyFlurry::LogGetEggCount(FairyType fairyType, std::optional<int> eggCount)
{
    const int count = eggCount ? *eggCount : static_cast<int>(SavedRecord().ownedFairys.size());
    const std::string type = NameOf(fairyType);

    LogEvent(fmt::format("获得{0}个蛋的人数", count)); // "players with N eggs"
    LogEvent(fmt::format("获得{0}的人数", type));      // "players with this fairy"
}

} // namespace dewdrop
