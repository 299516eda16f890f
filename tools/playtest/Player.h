#pragma once

#include "platform/app/App.h"
#include "platform/scene/Scene.h"
#include "playtest/ScriptedHost.h"

#include <map>

namespace dewdrop {

/// Plays an app by touch on a scripted host. Its points are pixels from the top left, as in a
/// screenshot. The app starts with no scene; `Launch` opens the game.
class Player {
public:
    explicit Player(ScriptedHost::Options options) : host(std::move(options)), app(host) {}

    ScriptedHost& GetHost() { return host; }
    void Launch() { LoadScene(App::kFirstScene); }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// False when the condition still does not hold after that long.
    bool WaitUntil(const std::function<bool()>& condition, float timeoutSeconds = 30);

    // Each of these is seen by the next frame.
    void Down(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Up(int finger = 0);
    void Cancel(int finger = 0);
    void Wheel(Vec2 point, float notches);

    // These run the frames that they take.
    void Tap(Vec2 point, int finger = 0);
    /// Moves a finger that is down, at an even pace.
    void Slide(Vec2 to, float seconds = 0.5f, int finger = 0);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.5f, int finger = 0);
    /// Sends the app to the background and brings it back.
    void Background();

    /// The active objects whose name, or the class of one of whose components, is `word`, in tree
    /// order. "*" finds all.
    static std::vector<Ref<Object>> FindAll(std::string_view word);
    static Ref<Object> Find(std::string_view word);
    Vec2 ToScreen(Vec2 world) const;
    /// Around the object's collider, else its UI rectangle, else its sprite.
    std::optional<Rect> RectOf(ObjectOf object) const;
    /// Where to touch it: the middle of that rectangle, or else its origin.
    Vec2 PointOn(ObjectOf object) const;

    /// In place of a long pan.
    static void PutCamera(float x);
    bool Shot(const std::filesystem::path& pngFile);

    /// While this holds, no frames are run.
    std::function<bool()> interrupted = [] { return false; };
    std::function<void()> afterFrame = [] {};
    /// Hears of every press, move, release and cancelled touch as it is sent.
    std::function<void(const HostEvent&)> onTouch = [](const HostEvent&) {};

private:
    void Send(HostEvent::Kind kind, int finger, Vec2 point);
    Vec2 Flip(Vec2 point) const;

    ScriptedHost host;
    App app;
    std::map<int, Vec2> fingers;
};

} // namespace dewdrop
