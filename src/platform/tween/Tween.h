#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace dewdrop {

struct TweenState;

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };
inline constexpr int kForever = -1;

/// A handle to a value changing over time. A tween eases with OutQuad unless told otherwise, reads
/// its start value when it starts (in the first tween step after its delay), runs on while its
/// target is hidden, stands still while it waits for its pictures (`HeldUntilLoaded`), and ends
/// silently when its target is destroyed. Everything here does nothing
/// on a handle that is empty or whose tween has ended. A routine can `co_await` one.
class Tween {
public:
    /// Made when a tween starts.
    struct Motion {
        std::function<void(float)> apply; ///< Takes 0 for the start value and 1 for the end value.
        float distance = 0;               ///< What a speed-based tween has to cover.
    };

    Tween() = default;

    // A move to a `Vec2` leaves z alone. A turn takes the shorter way round; `RotateBy` does not.
    static Tween Move(ObjectOf target, Vec3 to, float seconds);
    static Tween Move(ObjectOf target, Vec2 to, float seconds);
    static Tween MoveX(ObjectOf target, float to, float seconds);
    static Tween MoveY(ObjectOf target, float to, float seconds);
    static Tween LocalMove(ObjectOf target, Vec3 to, float seconds);
    static Tween LocalMove(ObjectOf target, Vec2 to, float seconds);
    static Tween LocalMoveX(ObjectOf target, float to, float seconds);
    static Tween LocalMoveY(ObjectOf target, float to, float seconds);
    static Tween RotateZ(ObjectOf target, float degrees, float seconds);
    static Tween LocalRotateZ(ObjectOf target, float degrees, float seconds);
    static Tween RotateBy(ObjectOf target, float degrees, float seconds);
    static Tween Scale(ObjectOf target, Vec2 to, float seconds);
    static Tween Scale(ObjectOf target, float to, float seconds);
    static Tween ScaleX(ObjectOf target, float to, float seconds);
    static Tween ScaleY(ObjectOf target, float to, float seconds);
    /// From where the target is, through the way points, at an even pace before easing.
    static Tween Path(ObjectOf target, std::vector<Vec3> points, float seconds,
                      PathType type = PathType::Linear);
    static Tween LocalPath(ObjectOf target, std::vector<Vec3> points, float seconds,
                           PathType type = PathType::Linear);

    /// Any `float`, `Vec2`, `Vec3` or `Color`. `get` and `set` only run while `target` lives.
    template <class T>
    static Tween To(Owner target, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T to, float seconds);
    /// Calls `set` with a number going from `from` to `to`.
    static Tween Value(Owner target, float from, float to, float seconds,
                       std::function<void(float)> set);
    /// The root of all the others: `start` is called once, when the tween starts.
    static Tween Custom(Owner target, float seconds, std::function<Motion()> start);

    /// An empty chain, filled with the operations below before its first step. It takes over the
    /// tweens that it is given, and is linear unless told otherwise.
    static Tween Sequence(Owner owner);
    Tween Append(const Tween& next) const;
    /// Starts together with the tween appended last.
    Tween Join(const Tween& beside) const;
    Tween Insert(float atSeconds, const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Owner owner, std::function<void()> action) const;

    // Options.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or `kForever`. With `Yoyo` every second one runs backwards.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// What was given as seconds is a speed, in units (or degrees) a second.
    Tween SetSpeedBased() const;
    /// With false the tween stays at its end, to be restarted or played backwards.
    Tween SetAutoKill(bool autoKill) const;

    // Each of these replaces the callback given before.
    Tween OnStart(Owner owner, std::function<void()> action) const;
    Tween OnUpdate(Owner owner, std::function<void()> action) const;
    /// After each pass of a loop.
    Tween OnStepComplete(Owner owner, std::function<void()> action) const;
    Tween OnComplete(Owner owner, std::function<void()> action) const;
    Tween OnComplete(CallBack<> action) const;

    // Control.
    /// Ends it where it is, without its completion callback.
    void Kill() const;
    /// Jumps to the end, with its completion callback. An endless loop has none.
    void Complete() const;
    Tween Pause() const;
    Tween Play() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Restart() const;
    /// Back to the start value, paused.
    void Rewind() const;
    /// Jumps to that time, counted over all passes, without any callback on the way.
    Tween Goto(float seconds, bool andPlay = true) const;

    /// Kills every tween of `target`; of an object, those of its components too.
    static void KillAll(Owner target);

    /// Not yet ended or killed.
    bool IsActive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }

    /// Waits until the tween has completed or was killed.
    Wait operator co_await() const;

    /// Steps every tween. Called by the app.
    static void AdvanceAll(float seconds);

private:
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

} // namespace dewdrop
