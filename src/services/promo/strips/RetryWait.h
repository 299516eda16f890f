#pragma once

#include <algorithm>

namespace dewdrop {

/// How long to wait before asking a server again for what it failed to give: 2 seconds at first,
/// then twice as long after each failure, up to 4 minutes.
class RetryWait {
public:
    static constexpr float kFirstSeconds = 2;
    static constexpr float kLongestSeconds = 240;

    /// The wait after one more failure.
    float Next()
    {
        const float wait = seconds;
        seconds = std::min(seconds * 2, kLongestSeconds);
        return wait;
    }

private:
    float seconds = kFirstSeconds;
};

} // namespace dewdrop
