#pragma once

#include "platform/scene/Fields.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dewdrop {

/// A length of time, counted in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    std::int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds)
    {
        return {static_cast<std::int64_t>(seconds * kTicksPerSecond)};
    }
    static constexpr TimeSpan FromMinutes(int minutes) { return {minutes * kTicksPerMinute}; }
    static constexpr TimeSpan FromHours(int hours) { return {hours * kTicksPerHour}; }
    static constexpr TimeSpan FromDays(int days) { return {days * kTicksPerDay}; }
    /// Reads what `ToString` writes.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }

    // The pieces that a clock would show.
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    constexpr TimeSpan Abs() const { return {ticks < 0 ? -ticks : ticks}; }

    /// "hh:mm:ss", without sign or fraction. The hours run on past 24 rather than drop the days, as
    /// a countdown on a clock face would.
    std::string ClockText() const;
    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

template <>
struct Codec<TimeSpan> {
    static bool Read(const Json& json, TimeSpan& value, Reader& reader);
    static Json Write(TimeSpan value) { return value.ToString(); }
};

} // namespace dewdrop
