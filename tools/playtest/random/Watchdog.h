#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace dewdrop {

/// What must hold throughout one run of the app, however it is played. A breach is thrown as a
/// `std::runtime_error`.
class Watchdog {
public:
    /// In every frame: input is not switched off for good.
    void CheckInput();
    /// With every finger lifted: nothing is held, no item is lost and no fairy doubled.
    static void CheckAtRest();
    /// To be called in the same place of the game again and again. Neither the memory in use nor
    /// the number of objects of any one name may go on rising from call to call.
    void CheckGrowth();

    /// As of the last `CheckGrowth`.
    std::int64_t objects = 0, heapBytes = 0;

private:
    /// A quantity that may wander, and may rise as pools and caches fill, but not for ever.
    class Gauge {
    public:
        /// How much the peak has risen over the last readings, if it did so in nearly all of them.
        std::int64_t SteadyRise(std::int64_t reading);

    private:
        std::deque<std::int64_t> peaks;
    };

    double lastResponsive = 0;
    Gauge heap;
    std::map<std::string, Gauge> objectsByName;
};

} // namespace dewdrop
