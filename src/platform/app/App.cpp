/*
 * Drives the program one frame at a time and owns the services that the rest of it shares. Step
 * advances the clock, delivers input, runs the scene and draws, in a fixed order that the other
 * systems build on. Services sit in a list by age, which owns them, and in a table by slot, which
 * makes finding them quick. One App may exist at a time, and the free functions for time and
 * services go through it.
 */
#include "platform/app/App.h"

#include "platform/app/MainThread.h"
#include "platform/input/Input.h"
#include "platform/net/HttpClient.h"
#include "platform/physics/ColliderPointer.h"
#include "platform/render/Screen.h"
#include "platform/scene/BackgroundLoad.h"
#include "platform/scene/Routines.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

#include <atomic>
#include <cassert>

namespace dewdrop {

namespace {

/// A frame that took longer is a stall, and counts as this long.
constexpr float kLongestFrame = 0.1f;

App* current = nullptr;

struct Clock {
    float deltaTime = 0;
    double gameTime = 0;
    std::int64_t frameCount = 0;
};

} // namespace

App::App(Host& host) : host(host), startedAt(host.SteadyClock())
{
    assert(!current);
    current = this;
}

App::~App()
{
    // Comes first, while the App and its services still stand for objects that use them on their
    // way out.
    Scene::Current().Shutdown();
    // A service may use an older one as it goes, so each leaves its slot only when its turn comes.
    while (!services.empty()) {
        std::shared_ptr<void> newest = std::move(services.back());
        // Taken off the list before it is destroyed, so a service created meanwhile lands at the
        // back and is the next to go.
        services.pop_back();
        void* const address = newest.get();
        newest.reset();
        // The list does not record slots, so the slot is found by address, which is why that was
        // saved before the reset.
        std::replace(serviceSlots.begin(), serviceSlots.end(), address,
                     static_cast<void*>(nullptr));
    }
    current = nullptr;
}

App& App::Current()
{
    assert(current);
    return *current;
}

bool App::IsRunning()
{
    return current != nullptr;
}

void App::Step()
{
    Clock& clock = Service<Clock>();
    // A stall of 0.25 s counts as 0.1, so movement does not leap, and game time falls behind real
    // time.
    clock.deltaTime = std::min(host.AwaitFrame(), kLongestFrame);
    clock.gameTime += clock.deltaTime;
    ++clock.frameCount;

    Scene& scene = Scene::Current();
    Routines& routines = Service<Routines>();

    TemplateLoad::AdvanceAll();
    HandleEvents(host.TakeEvents());
    // Input is dispatched against canvases that match the camera as it stands now.
    Canvas::FollowCameraAll();
    EventSystem::Current().Dispatch();
    Service<ColliderPointer>().Dispatch();

    host.Http().Poll();
    Mailbox::OfApp()->RunAll();

    scene.RunBegins();
    scene.RunTicks();
    // Tweens move before routines resume, and late ticks follow both, so they see where things
    // ended up in this frame.
    Tween::AdvanceAll(clock.deltaTime);
    routines.ResumeDue();
    scene.RunSimulation();
    scene.RunLateTicks();
    scene.DestroyDoomed();

    // Ticks, tweens or routines may have moved the camera since the first call, and the picture
    // has to match it.
    Canvas::FollowCameraAll();
    // Skipping the picture skips only the drawing; the game has already advanced.
    if (host.WantsPicture()) {
        DrawScreen();
        host.PresentPicture();
    }

    routines.ResumeAtEndOfFrame();
    // Freeing waits until the end-of-frame routines have run, though the objects were destroyed
    // before drawing.
    scene.FreeDestroyed();
}

void App::HandleEvents(const std::vector<HostEvent>& events)
{
    // The whole batch is fed in before any pause is announced, so a listener finds the input up to
    // date.
    Input::Current().Feed(events);
    for (const HostEvent& event : events) {
        if (event.kind == HostEvent::Kind::Quit)
            RequestQuit();
        else if (event.kind == HostEvent::Kind::Pause || event.kind == HostEvent::Kind::Resume)
            Scene::Current().AnnouncePause(event.kind == HostEvent::Kind::Pause);
    }
}

float DeltaTime()
{
    return Service<Clock>().deltaTime;
}

double GameTime()
{
    return Service<Clock>().gameTime;
}

double RealSecondsSinceStart()
{
    const App& app = App::Current();
    // Reads the host's clock directly, so unlike GameTime it includes stalls in full and moves on
    // within a frame.
    return std::chrono::duration<double>(app.GetHost().SteadyClock() - app.StartedAt()).count();
}

std::int64_t FrameCount()
{
    return Service<Clock>().frameCount;
}

std::size_t detail::NewServiceSlot()
{
    static std::atomic<std::size_t> count = 0;
    // Atomic, so two threads asking at once still get different slots.
    return count++;
}

void* detail::FindService(std::size_t slot)
{
    const auto& slots = App::Current().serviceSlots;
    // A slot past the end of the table belongs to a service that has not been kept yet, and reads
    // as null.
    return slot < slots.size() ? slots[slot] : nullptr;
}

void* detail::KeepService(std::size_t slot, std::shared_ptr<void> service)
{
    App& app = App::Current();
    // Grows and never shrinks: keeping slot 4 in a table of 2 makes it 5 long, with nulls between.
    app.serviceSlots.resize(std::max(app.serviceSlots.size(), slot + 1));
    app.serviceSlots[slot] = service.get();
    // The order of these calls decides the order of destruction, newest first.
    app.services.push_back(std::move(service));
    return app.serviceSlots[slot];
}

} // namespace dewdrop
