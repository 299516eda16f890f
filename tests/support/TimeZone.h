#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace dewdrop {

/// While one of these lives, local time is that of a POSIX zone such as "CET-1".
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        if (const char* present = std::getenv("TZ"))
            before = present;
        setenv("TZ", zone, 1);
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone()
    {
        before ? setenv("TZ", before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> before;
};

} // namespace dewdrop
