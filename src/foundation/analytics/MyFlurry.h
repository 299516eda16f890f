#pragma once

#include "foundation/core/GameTypes.h"
#include "foundation/core/SceneSingleton.h"

#include <optional>
#include <string_view>

namespace dewdrop {

/// The game's front to the analytics kit. Events sent before the kit is ready are dropped.
class MyFlurry final : public SceneSingleton<MyFlurry> {
public:
    void InitAnalytics();

    static void LogEvent(std::string_view name);
    /// Starts a timed event, or starts it afresh if it is running.
    static void StartTime(std::string_view name);
    /// Sends a timed event with its duration.
    static void EndTime(std::string_view name);
    /// Reports a new egg. Without a count, that of all owned fairies and eggs is sent.
    static void LogGetEggCount(FairyType fairyType, std::optional<int> eggCount = {});
    /// A fairy type as event names spell it: "A2".
    static std::string NameOf(FairyType fairyType);
};

} // namespace dewdrop
