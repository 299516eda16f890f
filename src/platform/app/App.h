#pragma once

#include "platform/app/Host.h"
#include "platform/app/Service.h"

#include <memory>
#include <vector>

namespace dewdrop {

/// One run of the engine on a host. Only one exists at a time, and all state hangs off it.
class App {
public:
    /// The engine scene that the game opens with.
    static constexpr std::string_view kFirstScene = "scenes/Start";

    /// Starts with no objects; see `LoadScene`.
    explicit App(Host& host);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    /// Tells every component that the app quits, then destroys all objects and services.
    ~App();

    static App& Current();
    static bool IsRunning();

    Host& GetHost() const { return host; }
    std::chrono::steady_clock::time_point StartedAt() const { return startedAt; }

    /// Runs one frame.
    void Step();
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    friend void* detail::FindService(std::size_t);
    friend void* detail::KeepService(std::size_t, std::shared_ptr<void>);

    void HandleEvents(const std::vector<HostEvent>& events);

    Host& host;
    std::chrono::steady_clock::time_point startedAt;
    bool quitRequested = false;
    std::vector<void*> serviceSlots;
    std::vector<std::shared_ptr<void>> services; ///< Oldest first.
};

inline Host& CurrentHost()
{
    return App::Current().GetHost();
}

} // namespace dewdrop
