#pragma once

#include "foundation/time/TimeSpan.h"

namespace dewdrop {

/// A reading of the local clock, in ticks of 100 ns since the start of year 1. The default is that
/// start, the minimum date.
struct DateTime {
    /// The end of the year 9999.
    static constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

    std::int64_t ticks = 0;

    static DateTime Now();
    static DateTime FromDate(int year, int month, int day);
    /// Reads ISO 8601. A time with an offset becomes the local time of that moment.
    static std::optional<DateTime> Parse(std::string_view text);

    /// The midnight that began this day.
    constexpr DateTime Date() const { return {ticks - TimeOfDay().ticks}; }
    constexpr TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }

    /// ISO 8601 with the local offset, which the minimum date goes without.
    std::string ToString() const;

    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    constexpr TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

template <>
struct Codec<DateTime> {
    static bool Read(const Json& json, DateTime& value, Reader& reader);
    static Json Write(DateTime value) { return value.ToString(); }
};

namespace TimeTool {

DateTime GetNowTime();
DateTime GetFutureTime(TimeSpan timeSpan);
DateTime GetFutureTime(int seconds, int minutes, int hours, int days);
/// Gives `leftTime` in seconds too. It is negative once the time has passed.
double GetLeftTime(DateTime fetureTime, DateTime nowTime, TimeSpan& leftTime);
/// The interval between the two, whichever comes first.
double GetJianGeTime(DateTime fetureTime, DateTime nowTime, TimeSpan& leftTime);

} // namespace TimeTool

} // namespace dewdrop
