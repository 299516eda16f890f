#pragma once

#include "platform/app/Host.h"
#include "platform/audio/AudioOutput.h"
#include "platform/host/Fingers.h"
#include "platform/host/Window.h"

#include <memory>

union SDL_Event;
struct SDL_WindowEvent;

namespace dewdrop {

/// The real world: a window, the mouse and touch screens, the loudspeaker and the clock. A
/// minimised window is in the background. The signals of `QuitSignals` quit as closing the window
/// does.
class DesktopHost final : public Host {
public:
    /// Throws as `Window` does.
    DesktopHost(HostPaths paths, IVec2 windowSize, bool fullscreen);
    ~DesktopHost() override;

    /// This player's data folder, as the XDG base directory rules place it: in `$XDG_DATA_HOME`
    /// when that is an absolute path, else in `.local/share` of the home folder, which is `$HOME`
    /// when that is an absolute path, else the home of the user's passwd entry. Throws when there
    /// is no home to be found. The folder is not made here.
    static std::filesystem::path DefaultDataFolder();

    float AwaitFrame() override;
    std::vector<HostEvent> TakeEvents() override;

    std::chrono::system_clock::time_point WallClock() const override;
    std::chrono::steady_clock::time_point SteadyClock() const override;
    std::uint64_t RandomSeed() const override { return seed; }
    const HostPaths& Paths() const override { return paths; }

    IVec2 ScreenSize() const override { return screenSize; }
    bool AcquireGraphics() override { return true; }
    bool WantsPicture() const override { return !inBackground; }
    void PresentPicture() override { window.Present(); }

    AudioOutput& Audio() override { return *audio; }
    HttpClient& Http() override { return *http; }
    NativeKits& Native() override { return *native; }
    void OpenLink(std::string_view url) override;

private:
    using Clock = std::chrono::steady_clock;

    void Translate(const SDL_Event& event);
    void TranslateWindowEvent(const SDL_WindowEvent& event);
    void SetInBackground(bool background);
    void NoteQuitSignal();
    /// From fractions of the window, counted from its top left.
    Vec2 ToScreen(float x, float y) const { return Vec2(x, 1 - y) * Vec2(screenSize); }
    Vec2 MouseToScreen(int x, int y) const;

    HostPaths paths;
    Window window;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<NativeKits> native;
    std::uint64_t seed;
    IVec2 screenSize = window.PixelSize();
    std::vector<HostEvent> events;
    Fingers fingers{events};
    bool inBackground = false;
    bool quitSignalled = false;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
};

} // namespace dewdrop
