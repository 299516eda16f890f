/*
 * Turns touches in pixels from the top left into host events, and runs the app's frames so that
 * they take effect. Down, Move, Up and Cancel go through Send, which notes the finger's last
 * point; Tap, Slide and Drag combine them with Step. Every frame runs through Step, so interrupted
 * and afterFrame cover them all. The finders search active objects and give their places in the
 * same pixels.
 */
#include "playtest/Player.h"

#include "platform/core/Strings.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

#include <fstream>

namespace dewdrop {

namespace {

constexpr int kTapFrames = 3;

int FramesIn(float seconds)
{
    // Rounds to the nearest frame: at 60 a second, 0.3 s is 18 frames, and less than half a frame
    // is none.
    return static_cast<int>(std::lround(seconds * ScriptedHost::kFramesPerSecond));
}

/// Compares the compiler's own spelling of the class, which is far quicker than decoding it.
bool IsOfClass(const Component& component, std::string_view name)
{
    // A substring match only rules classes out: "Text" is also found within TextEffect, so the
    // decoded name has the last word.
    return std::string_view(typeid(component).name()).find(name) != std::string_view::npos &&
           TypeName(typeid(component)) == name;
}

std::optional<Rect> WorldRectOf(const Object& object)
{
    if (const auto collider = object.Get<Collider>())
        return collider->Bounds();
    if (const auto rect = object.Get<RectTransform>())
        return object.ToWorld().Apply(rect->LocalRect());
    if (const auto picture = object.Get<SpriteRenderer>(); picture && picture->sprite)
        return picture->Bounds();
    return std::nullopt;
}

} // namespace

void Player::Step(int frames)
{
    // Asked before each frame, so a run can end early; callers are not told.
    for (int i = 0; i < frames && !interrupted(); ++i) {
        app.Step();
        afterFrame();
    }
}

void Player::Wait(float seconds)
{
    Step(FramesIn(seconds));
}

bool Player::WaitUntil(const std::function<bool()>& condition, float timeoutSeconds)
{
    // Tested before the first frame and again after the last, so a timeout of 0 still tests once.
    // The count falls even when an interruption keeps Step from running anything, so the loop
    // ends.
    for (int left = FramesIn(timeoutSeconds); !condition(); --left) {
        if (left <= 0)
            return false;
        Step();
    }
    return true;
}

void Player::Down(Vec2 point, int finger)
{
    Send(HostEvent::Kind::FingerDown, finger, point);
}

void Player::Move(Vec2 point, int finger)
{
    Send(HostEvent::Kind::FingerMove, finger, point);
}

void Player::Up(int finger)
{
    // A release has no point of its own and lands where the finger was last sent.
    Send(HostEvent::Kind::FingerUp, finger, fingers[finger]);
}

void Player::Cancel(int finger)
{
    Send(HostEvent::Kind::FingerCancel, finger, fingers[finger]);
}

void Player::Wheel(Vec2 point, float notches)
{
    // Does not pass through Send, so onTouch does not hear of it and no finger's point changes.
    host.Send({.kind = HostEvent::Kind::Wheel, .point = Flip(point), .wheel = notches});
}

void Player::Tap(Vec2 point, int finger)
{
    Down(point, finger);
    // The frames between let the app see the press and the release apart; those after let it react
    // before the caller goes on.
    Step(kTapFrames);
    Up(finger);
    Step(kTapFrames);
}

void Player::Slide(Vec2 to, float seconds, int finger)
{
    // Copied before the loop, because each Move overwrites the noted point.
    const Vec2 from = fingers[finger];
    // At least one frame, so that even a slide of 0 seconds arrives.
    const int frames = std::max(FramesIn(seconds), 1);
    // Counting from 1 skips the starting point and ends exactly on the target: four frames go to
    // 25, 50, 75 and 100 percent.
    for (int frame = 1; frame <= frames; ++frame) {
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)), finger);
        Step();
    }
}

void Player::Drag(Vec2 from, Vec2 to, float seconds, int finger)
{
    Down(from, finger);
    Step(kTapFrames);
    Slide(to, seconds, finger);
    Step(kTapFrames);
    Up(finger);
    Step(kTapFrames);
}

void Player::Background()
{
    for (const auto kind : {HostEvent::Kind::Pause, HostEvent::Kind::Resume}) {
        host.Send({.kind = kind});
        Step();
    }
}

std::vector<Ref<Object>> Player::FindAll(std::string_view word)
{
    const auto isWord = [word](const auto& component) { return IsOfClass(*component, word); };
    std::vector<Ref<Object>> found;
    // Starts at the root's children, so the root itself is not found, even by "*".
    for (const auto& top : Scene::Current().Root().OwnedChildren()) {
        top->Walk(Search::Active, [&](Object& object) {
            const auto& components = object.OwnedComponents();
            if (object.ActiveInTree() &&
                (word == "*" || object.Name() == word ||
                 std::any_of(components.begin(), components.end(), isWord)))
                found.emplace_back(&object);
        });
    }
    return found;
}

Ref<Object> Player::Find(std::string_view word)
{
    const auto found = FindAll(word);
    return found.empty() ? nullptr : found.front();
}

Vec2 Player::ToScreen(Vec2 world) const
{
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the world point comes back unchanged.
    return camera ? Flip(camera->WorldToScreen(world)) : world;
}

std::optional<Rect> Player::RectOf(ObjectOf object) const
{
    const auto world = WorldRectOf(*object);
    if (!world)
        return std::nullopt;
    const Vec2 corner = ToScreen(world->min);
    // The flip swaps top and bottom, so the corners are put in order again: on a screen 1080 high,
    // heights 100 and 300 become 980 and 780.
    return Rect{corner, corner}.Including(ToScreen(world->max));
}

Vec2 Player::PointOn(ObjectOf object) const
{
    const auto rect = RectOf(object);
    return rect ? rect->Center() : ToScreen(object->Position());
}

void Player::PutCamera(float x)
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    // A pan stops the camera's own glide, which would otherwise take it back next frame.
    Tween::KillAll(camera->object());
    camera->object().SetPosition(Vec2(x, camera->object().Position().y));
}

bool Player::Shot(const std::filesystem::path& pngFile)
{
    const TexturePtr picture = CaptureScreen();
    if (!picture)
        return false;
    const auto png = picture->EncodePng();
    std::ofstream file(pngFile, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
    // Flushed before the test, so that a full disk counts as failure, as does a file that could
    // not be opened.
    return file.flush().good();
}

void Player::Send(HostEvent::Kind kind, int finger, Vec2 point)
{
    // Noted unflipped, since Up, Cancel and Slide pass it through Send again.
    fingers[finger] = point;
    const HostEvent event{.kind = kind, .finger = finger, .point = Flip(point)};
    host.Send(event);
    onTouch(event);
}

Vec2 Player::Flip(Vec2 point) const
{
    // Its own inverse, so it serves both directions: at a height of 1080, 100 becomes 980 and 980
    // becomes 100.
    return {point.x, static_cast<float>(host.ScreenSize().y) - point.y};
}

} // namespace dewdrop
