#pragma once

#include "platform/app/Host.h"
#include "platform/audio/AudioOutput.h"
#include "platform/host/OffscreenSurface.h"

#include <array>
#include <string>
#include <vector>

namespace dewdrop {

/// A host with no window and no loudspeaker. Its frames are exactly 1/60 s long and come as fast as
/// they are asked for, its clocks move with them, and it draws only when told to. Told to play as
/// the window does, it draws every frame and keeps to 60 frames a second of real time, so that what
/// runs beside the frames in real time, such as pictures coming in, keeps the pace that it has in
/// play.
class ScriptedHost final : public Host {
public:
    static constexpr int kFramesPerSecond = 60;

    struct Options {
        HostPaths paths; ///< Without a content folder, the build's own is used.
        std::uint64_t seed = 1;
        IVec2 size{1920, 1080};
        std::chrono::system_clock::time_point now = *ParseLocalTime("2026-03-01T10:00:00");
    };

    /// The wall clock shows moments from the start of 1970, where a clock that lost its time starts
    /// again, to the start of 2200. Its nanoseconds would end in 2262: the decades between leave
    /// room for the frames of a long run and for the game's own sums.
    static constexpr std::chrono::sys_seconds kEarliestClock{};
    static constexpr std::chrono::sys_seconds kLatestClock{
        std::chrono::sys_days{std::chrono::year{2200} / 1 / 1}};

    /// Reads a text such as "2026-03-01T10:00:00"; nothing when it is no such time, or is one that
    /// the wall clock does not show.
    static std::optional<std::chrono::system_clock::time_point>
    ParseLocalTime(const std::string& text);

    explicit ScriptedHost(Options options);
    ~ScriptedHost() override;

    /// The next frame sees it.
    void Send(const HostEvent& event) { events.push_back(event); }
    /// Sets the wall clock forwards or back, as a player can; the steady clock keeps its pace. A
    /// move to a time that the clock does not show is refused, leaving the clock as it was.
    bool MoveClock(std::chrono::duration<double> by);
    void Resize(IVec2 size) { options.size = size; }
    /// What has happened since this was last asked.
    std::vector<std::string> Take(Happening kind);
    OffscreenSurface& Surface() { return surface; }

    float AwaitFrame() override;
    std::vector<HostEvent> TakeEvents() override;
    std::chrono::system_clock::time_point WallClock() const override;
    std::chrono::steady_clock::time_point SteadyClock() const override;
    std::uint64_t RandomSeed() const override { return options.seed; }
    const HostPaths& Paths() const override { return options.paths; }
    IVec2 ScreenSize() const override { return options.size; }
    bool AcquireGraphics() override { return surface.Acquire(options.size); }
    bool WantsPicture() const override { return drawsEveryFrame; }
    void PresentPicture() override { surface.Finish(); }
    AudioOutput& Audio() override { return audio; }
    HttpClient& Http() override { return *http; }
    NativeKits& Native() override { return *native; }
    void OpenLink(std::string_view url) override { Note(Happening::Link, url); }
    void Note(Happening kind, std::string_view text) override;

    bool drawsEveryFrame = false;
    /// Whether a frame comes no sooner than 1/60 s of real time after the one before it.
    bool keepsPace = false;
    /// What the app is told that each frame took. The wall clock pays it no heed.
    float frameSeconds = 1.0f / kFramesPerSecond;

private:
    Options options;
    OffscreenSurface surface;
    SilentAudioOutput audio;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<NativeKits> native;
    std::int64_t frames = 0;
    std::chrono::steady_clock::time_point nextFrameDue{};
    std::vector<HostEvent> events;
    std::array<std::vector<std::string>, static_cast<int>(Happening::Error) + 1> happenings;
};

} // namespace dewdrop
