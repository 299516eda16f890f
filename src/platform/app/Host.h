#pragma once

#include "platform/core/Math.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace dewdrop {

class AudioOutput;
class HttpClient;
struct NativeKits;

/// Something that the player or the system did since the last frame.
struct HostEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, Wheel, Pause, Resume, Quit };

    Kind kind = Kind::FingerDown;
    int finger = 0;
    Vec2 point{0};   ///< Pixels from the bottom left.
    float wheel = 0; ///< Notches, positive away from the player.
};

/// What the game does that can be noticed from outside, besides its picture.
enum class Happening { Sound, Analytics, Link, Alert, Error };

/// Where the game's files are.
struct HostPaths {
    std::filesystem::path content;  ///< The baked content.
    std::filesystem::path data;     ///< The player's own folder.
    std::filesystem::path settings; ///< Overrides for the packaged settings; may be empty.
};

/// The one seam between the game and the world outside. The desktop game, the scripted player and
/// the tests differ only in their host.
class Host {
public:
    virtual ~Host() = default;

    /// Waits until the next frame is due and gives the seconds since the last.
    virtual float AwaitFrame() = 0;
    virtual std::vector<HostEvent> TakeEvents() = 0;

    virtual std::chrono::system_clock::time_point WallClock() const = 0;
    /// Goes on at the pace of real time, also while the app is in the background, whatever the
    /// wall clock is set to.
    virtual std::chrono::steady_clock::time_point SteadyClock() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;
    virtual const HostPaths& Paths() const = 0;

    virtual IVec2 ScreenSize() const = 0;
    /// Makes a GL context current, creating it if need be. False when there can be none.
    virtual bool AcquireGraphics() = 0;
    /// False lets the frame go undrawn.
    virtual bool WantsPicture() const = 0;
    virtual void PresentPicture() = 0;

    virtual AudioOutput& Audio() = 0;
    virtual HttpClient& Http() = 0;
    virtual NativeKits& Native() = 0;
    virtual void OpenLink(std::string_view url) = 0;
    /// A host that keeps a log of the run hears of everything here.
    virtual void Note(Happening, std::string_view /*text*/) {}
};

} // namespace dewdrop
