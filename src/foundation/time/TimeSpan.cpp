/*
 * Turns time spans into text and back, for display and for JSON. Writing splits the absolute
 * length into clock pieces and puts the sign in front; reading matches one strict pattern, adds
 * the pieces up in ticks and applies the sign last. Failure to parse gives an empty optional,
 * which the codec reports to its reader.
 */
#include "foundation/time/TimeSpan.h"

#include <fmt/core.h>

#include <regex>

namespace dewdrop {

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text)
{
    // Six digits of days can be added to any date without overflow.
    static const std::regex form(
        R"((-)?(?:(\d{1,6})\.)?([01]?\d|2[0-3]):([0-5]?\d):([0-5]?\d)(?:\.(\d{1,7}))?)");
    constexpr std::size_t kLongestText = 32;
    constexpr std::size_t kFractionDigits = 7;

    std::match_results<std::string_view::const_iterator> match;
    // The longest text that fits the pattern has 24 characters, so the length test turns away
    // nothing valid and keeps long input from the regex.
    if (text.size() > kLongestText || !std::regex_match(text.begin(), text.end(), match, form))
        return std::nullopt;

    const auto number = [&](int group) {
        return match[group].matched ? std::stoll(match[group]) : 0;
    };
    std::string fraction = match[6];
    // Padding on the right turns the digits into ticks: "5" becomes "5000000", half a second. A
    // missing fraction becomes all zeros.
    fraction.resize(kFractionDigits, '0');
    const std::int64_t ticks = number(2) * kTicksPerDay + number(3) * kTicksPerHour +
                               number(4) * kTicksPerMinute + number(5) * kTicksPerSecond +
                               std::stoll(fraction);
    return TimeSpan{match[1].matched ? -ticks : ticks};
}

std::string TimeSpan::ClockText() const
{
    const TimeSpan length = Abs();
    // The hours are not reduced by days: 1 day, 2 hours and 30 minutes give "26:30:00".
    return fmt::format("{:02}:{:02}:{:02}", length.ticks / kTicksPerHour, length.Minutes(),
                       length.Seconds());
}

std::string TimeSpan::ToString() const
{
    const TimeSpan length = Abs();
    std::string text = ticks < 0 ? "-" : "";
    if (length.Days() != 0)
        text += fmt::format("{}.", length.Days());
    text += fmt::format("{:02}:{:02}:{:02}", length.Hours(), length.Minutes(), length.Seconds());
    // All seven digits are needed, since a single tick has to read ".0000001".
    if (const std::int64_t fraction = length.ticks % kTicksPerSecond; fraction != 0)
        text += fmt::format(".{:07}", fraction);
    return text;
}

bool Codec<TimeSpan>::Read(const Json& json, TimeSpan& value, Reader& reader)
{
    const auto span = TimeSpan::Parse(json.AsText());
    // A failed parse leaves the value unchanged.
    value = span.value_or(value);
    return span || reader.Fail("expected a time span such as \"00:01:30\"");
}

} // namespace dewdrop
