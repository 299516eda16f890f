#pragma once

#include "platform/core/Enum.h"

#include <functional>
#include <string_view>

namespace dewdrop {

DEW_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableMissing, UnavailableOther)

/// The system's analytics service.
class AnalyticsKit {
public:
    virtual ~AnalyticsKit() = default;

    /// Finds out whether the kit can work here. The answer may come later, on another thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, double value) = 0;
};

} // namespace dewdrop
