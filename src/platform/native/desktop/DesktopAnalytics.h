#pragma once

#include "platform/core/Json.h"
#include "platform/native/AnalyticsKit.h"

#include <cstdint>

namespace dewdrop {

/// Sends nothing anywhere: each event becomes a line of JSON in a file of the data folder. It
/// writes only there: a link at the file's name is replaced by a file, not followed. The setting
/// "analyticsStatus" is its answer to the dependency check.
class DesktopAnalytics final : public AnalyticsKit {
public:
    static constexpr std::string_view kFile = "analytics.log";
    /// A full file takes the place of the one before it, so the two never grow beyond twice this.
    static constexpr std::string_view kOlderFile = "analytics.old.log";
    static constexpr std::uintmax_t kLargestFile = 64 * 1024;

    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, double value) override;

private:
    void Append(const Json& event);

    bool failureReported = false;
};

} // namespace dewdrop
