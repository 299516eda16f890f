/*
 * Converts between the local clock, ISO 8601 text and ticks since the start of year 1. Universal
 * time appears only inside the conversions: it is shifted by the system's zone rules on the way
 * in, and the offset is worked out again from the local reading on the way out. The time of day is
 * read and written by TimeSpan, while std::chrono handles the calendar.
 */
#include "foundation/time/DateTime.h"

#include "platform/app/App.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace dewdrop {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// The days from the start of year 1 to the start of 1970.
constexpr DateTime kUnixEpoch{719'162 * TimeSpan::kTicksPerDay};

/// How far the local clock is ahead of universal time at that moment.
TimeSpan OffsetAt(DateTime universal)
{
    const std::time_t moment = (universal - kUnixEpoch).ticks / TimeSpan::kTicksPerSecond;
    std::tm local{};
    localtime_r(&moment, &local);
    // Zones of old were off by odd seconds, which ISO 8601 cannot write.
    return TimeSpan::FromMinutes(static_cast<int>(local.tm_gmtoff / 60));
}

DateTime ToLocal(DateTime universal)
{
    return universal + OffsetAt(universal);
}

/// The second look corrects the first near a change of the clocks.
TimeSpan OffsetOfLocal(DateTime local)
{
    // Say the offset goes from +1 to +2 hours at 01:00 universal. Local 01:30, taken as universal,
    // first gives +2; taking that off leads to 23:30 the day before, which gives the right +1.
    return OffsetAt(local - OffsetAt(local));
}

/// "Z", "+hh:mm" or "-hh:mm".
std::optional<TimeSpan> ParseOffset(std::string_view text)
{
    if (text == "Z")
        return TimeSpan{};
    // TimeSpan::Parse knows no plus sign and insists on seconds, so "+05:30" is handed over as
    // "05:30:00". A minus stays and makes the span negative.
    return TimeSpan::Parse(std::string(text.substr(text.starts_with('+') ? 1 : 0)) + ":00");
}

/// "yyyy-mm-dd"
std::optional<DateTime> ParseDate(const std::string& text)
{
    int year = 0, month = 0, day = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3)
        return std::nullopt;
    // The scan accepts numbers such as 2023-02-30, which only the calendar can rule out.
    if (!(std::chrono::year(year) / month / day).ok())
        return std::nullopt;
    return DateTime::FromDate(year, month, day);
}

} // namespace

DateTime DateTime::Now()
{
    const auto sinceEpoch = CurrentHost().WallClock().time_since_epoch();
    return ToLocal(kUnixEpoch + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()});
}

DateTime DateTime::FromDate(int year, int month, int day)
{
    // The caller must pass a month from 1 to 12, as the conversion to days is unspecified for
    // others.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return kUnixEpoch + TimeSpan{Ticks(date.time_since_epoch()).count()};
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    const std::size_t timeAt = text.find('T');
    if (timeAt == std::string_view::npos)
        return std::nullopt;
    const std::string_view timeAndZone = text.substr(timeAt + 1);
    // The search starts after the "T" because the date has hyphens of its own.
    const std::size_t zoneAt = timeAndZone.find_first_of("Z+-");

    const auto date = ParseDate(std::string(text.substr(0, timeAt)));
    const auto time = TimeSpan::Parse(timeAndZone.substr(0, zoneAt));
    if (!date || !time)
        return std::nullopt;

    DateTime parsed = *date + *time;
    if (zoneAt != std::string_view::npos) {
        const auto offset = ParseOffset(timeAndZone.substr(zoneAt));
        if (!offset)
            return std::nullopt;
        // Taking the offset off gives universal time: 12:00 at +02:00 is 10:00, which then becomes
        // local. Text without a zone skips this and counts as local already.
        parsed = ToLocal(parsed - *offset);
    }
    // The shift between zones can push a time at either end of the calendar out of range.
    return DateTime{Clamp<std::int64_t>(parsed.ticks, 0, kMaxTicks)};
}

std::string DateTime::ToString() const
{
    const std::chrono::year_month_day date(
        std::chrono::sys_days(std::chrono::days((Date() - kUnixEpoch).Days())));
    std::string text = fmt::format("{:04}-{:02}-{:02}T{}", static_cast<int>(date.year()),
                                   static_cast<unsigned>(date.month()),
                                   static_cast<unsigned>(date.day()), TimeOfDay().ToString());
    // Only a fraction may lose its zeros: ".5000000" becomes ".5", but a plain "12:00:00" would be
    // cut to "12:00:".
    if (ticks % TimeSpan::kTicksPerSecond != 0)
        text.erase(text.find_last_not_of('0') + 1);
    if (ticks == 0)
        return text;

    const TimeSpan offset = OffsetOfLocal(*this);
    // The sign is written separately, so the pieces come from the absolute value; otherwise -03:30
    // would carry a minus in its minutes too.
    return fmt::format("{}{}{:02}:{:02}", text, offset.ticks < 0 ? '-' : '+', offset.Abs().Hours(),
                       offset.Abs().Minutes());
}

bool Codec<DateTime>::Read(const Json& json, DateTime& value, Reader& reader)
{
    const auto parsed = DateTime::Parse(json.AsText());
    // On failure the value keeps what it held before.
    value = parsed.value_or(value);
    return parsed || reader.Fail("expected a date and time");
}

namespace TimeTool {

DateTime GetNowTime()
{
    return DateTime::Now();
}

DateTime GetFutureTime(TimeSpan timeSpan)
{
    return DateTime::Now() + timeSpan;
}

DateTime GetFutureTime(int seconds, int minutes, int hours, int days)
{
    // The parts may exceed their units: 1 minute and 90 seconds add up to 150 seconds.
    return GetFutureTime(TimeSpan::FromDays(days) + TimeSpan::FromHours(hours) +
                         TimeSpan::FromMinutes(minutes) + TimeSpan::FromSeconds(seconds));
}

double GetLeftTime(DateTime fetureTime, DateTime nowTime, TimeSpan& leftTime)
{
    leftTime = fetureTime - nowTime;
    return leftTime.TotalSeconds();
}

double GetJianGeTime(DateTime fetureTime, DateTime nowTime, TimeSpan& leftTime)
{
    leftTime = (fetureTime - nowTime).Abs();
    return leftTime.TotalSeconds();
}

} // namespace TimeTool

} // namespace dewdrop
