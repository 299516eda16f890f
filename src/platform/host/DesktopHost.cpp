/*
 * Runs the game in a desktop window: it paces the frames, and turns SDL's events and the quit
 * signals into `HostEvent`s. `AwaitFrame` and `TakeEvents` both feed SDL events through
 * `Translate`, which appends to the one `events` list, partly by way of `fingers`, which holds a
 * reference to it. `TakeEvents` then hands the list over and leaves it empty. Going to the
 * background suspends the audio and makes `AwaitFrame` block until there is something to report.
 */
#include "platform/host/DesktopHost.h"

#include "platform/app/Log.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/host/QuitSignals.h"
#include "platform/native/desktop/DesktopKits.h"
#include "platform/net/HttpClient.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <thread>
#include <utility>

namespace dewdrop {

namespace {

namespace fs = std::filesystem;

constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / 60};
/// A signal is only noticed between waits.
constexpr int kBackgroundWaitMs = 200;
/// When the system does not say how much an entry of the passwd file may take.
constexpr std::size_t kPasswdBufferBytes = 1024;
// Gives the mouse a contact of its own beside the touch devices, so that `Fingers` treats the left
// button as one more finger.
constexpr Fingers::Contact kMouse{SDL_MOUSE_TOUCHID, 0};
constexpr std::string_view kAppFolder = "dewdrop";

/// The base directory rules count an empty or relative path as unset.
std::optional<fs::path> AbsoluteFolderIn(const char* variable)
{
    const char* value = std::getenv(variable);
    // The test of the first character also turns down an empty value, whose first character is the
    // terminator.
    if (!value || value[0] != '/')
        return std::nullopt;
    return fs::path(value);
}

std::optional<fs::path> PasswdHome()
{
    const long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : kPasswdBufferBytes);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // ERANGE means that the buffer was too small for the entry, so it is doubled and the call
    // repeated; any other error ends the loop.
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (error != 0 || !found || !found->pw_dir || found->pw_dir[0] != '/')
        return std::nullopt;
    // `pw_dir` points into `buffer`, so the path has to copy it before the function returns.
    return fs::path(found->pw_dir);
}

} // namespace

// The members are built in the order of their declaration, and `screenSize` needs the window to
// exist. They go in reverse, so the audio output is gone before the window's `Close` calls
// `SDL_Quit`.
DesktopHost::DesktopHost(HostPaths paths, IVec2 windowSize, bool fullscreen)
    : paths(std::move(paths)),
      window(windowSize, fullscreen),
      audio(OpenSdlAudioOutput()),
      http(MakeCurlClient()),
      native(std::make_unique<NativeKits>(MakeDesktopKits())),
      seed(std::random_device()())
{
    // After the window, whose SDL would otherwise put its own handlers in their place.
    QuitSignals::Catch();
}

DesktopHost::~DesktopHost() = default;

std::filesystem::path DesktopHost::DefaultDataFolder()
{
    if (const std::optional<fs::path> data = AbsoluteFolderIn("XDG_DATA_HOME"))
        return *data / kAppFolder;
    // HOME comes before the passwd entry, so a player can redirect the folder through the
    // environment.
    std::optional<fs::path> home = AbsoluteFolderIn("HOME");
    if (!home)
        home = PasswdHome();
    if (!home)
        throw std::runtime_error(
            "neither XDG_DATA_HOME nor HOME names a folder, and the user has no home in the "
            "passwd file; name a data folder with --data-dir");
    return *home / ".local/share" / kAppFolder;
}

float DesktopHost::AwaitFrame()
{
    // The Pause event is itself in `events`, so the loop does not block until `TakeEvents` has
    // delivered it. After that any translated event ends the wait, and a quit signal does so
    // within about 200 ms.
    while (inBackground && events.empty()) {
        if (SDL_Event event; SDL_WaitEventTimeout(&event, kBackgroundWaitMs))
            Translate(event);
        NoteQuitSignal();
    }
    std::this_thread::sleep_until(nextFrame);
    // A frame due at 100 ms that wakes at 101 makes the next one due at 116.7. If it wakes at 150,
    // the next is due at once, and there is no burst of frames to catch up.
    const Clock::time_point now = Clock::now();
    // Counting from when the frame was due keeps the pace even; time that was lost stays lost.
    nextFrame = std::max(nextFrame + kFrameTime, now);
    // The seconds since the previous call, or since construction for the first. Time spent waiting
    // in the background is included, as nothing is capped here.
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

std::vector<HostEvent> DesktopHost::TakeEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Translate(event);
    NoteQuitSignal();
    // Only the contents move out; the vector stays the same object, which `fingers` goes on
    // writing to.
    return std::exchange(events, {});
}

void DesktopHost::NoteQuitSignal()
{
    // `Caught` stays true for good, so without `quitSignalled` every later call would add another
    // Quit.
    if (QuitSignals::Caught() && !std::exchange(quitSignalled, true))
        events.push_back({.kind = HostEvent::Kind::Quit});
}

void DesktopHost::Translate(const SDL_Event& event)
{
    // Both are views into the same union, and may be read only in the cases where `type` says that
    // member is the one in use.
    const SDL_TouchFingerEvent& touch = event.tfinger;
    const SDL_MouseButtonEvent& click = event.button;
    switch (event.type) {
    case SDL_FINGERDOWN:
        // A touchpad reports fingers too, but they are not on the picture.
        if (SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            fingers.Press({touch.touchId, touch.fingerId}, ToScreen(touch.x, touch.y));
        break;
    case SDL_FINGERMOTION:
        // Moves and releases need no check of the device or of a held button: `Fingers` drops them
        // for contacts that were never pressed, such as a touchpad's or a hovering mouse.
        fingers.Move({touch.touchId, touch.fingerId}, ToScreen(touch.x, touch.y));
        break;
    case SDL_FINGERUP:
        fingers.Release({touch.touchId, touch.fingerId}, ToScreen(touch.x, touch.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (click.button == SDL_BUTTON_LEFT)
            fingers.Press(kMouse, MouseToScreen(click.x, click.y));
        break;
    case SDL_MOUSEMOTION:
        fingers.Move(kMouse, MouseToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (click.button == SDL_BUTTON_LEFT)
            fingers.Release(kMouse, MouseToScreen(click.x, click.y));
        break;
    case SDL_MOUSEWHEEL:
        events.push_back({.kind = HostEvent::Kind::Wheel,
                          .point = MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
                          .wheel = event.wheel.preciseY});
        break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(event.window); break;
    case SDL_APP_WILLENTERBACKGROUND: SetInBackground(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetInBackground(false); break;
    case SDL_QUIT: events.push_back({.kind = HostEvent::Kind::Quit}); break;
    }
}

void DesktopHost::TranslateWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    // `ToScreen` multiplies by this size, so positions would be off after a resize if it were not
    // refreshed.
    case SDL_WINDOWEVENT_SIZE_CHANGED: screenSize = window.PixelSize(); break;
    // With the focus elsewhere a release may never arrive, and the finger would stay down.
    case SDL_WINDOWEVENT_FOCUS_LOST: fingers.CancelAll(); break;
    case SDL_WINDOWEVENT_MINIMIZED: SetInBackground(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: SetInBackground(false); break;
    }
}

void DesktopHost::SetInBackground(bool background)
{
    // Several window and app events can report the same state; only a real change may send Pause
    // or Resume.
    if (std::exchange(inBackground, background) == background)
        return;
    // The cancels are queued ahead of the Pause or Resume event.
    fingers.CancelAll();
    audio->SetSuspended(background);
    events.push_back({.kind = background ? HostEvent::Kind::Pause : HostEvent::Kind::Resume});
}

Vec2 DesktopHost::MouseToScreen(int x, int y) const
{
    // Aims at the middle of the mouse's unit and goes through fractions, since window units may be
    // larger than pixels. With a window of 1280x720 on 2560x1440 pixels, the top left unit (0, 0)
    // becomes (1, 1439), as y counts upwards on the screen.
    const Vec2 fraction = (Vec2(x, y) + 0.5f) / Vec2(window.Size());
    return ToScreen(fraction.x, fraction.y);
}

std::chrono::system_clock::time_point DesktopHost::WallClock() const
{
    return std::chrono::system_clock::now();
}

std::chrono::steady_clock::time_point DesktopHost::SteadyClock() const
{
    return std::chrono::steady_clock::now();
}

void DesktopHost::OpenLink(std::string_view url)
{
    // SDL needs a terminated string, which a `string_view` does not promise.
    if (SDL_OpenURL(std::string(url).c_str()) != 0)
        ReportError("cannot open {}: {}", url, SDL_GetError());
}

} // namespace dewdrop
