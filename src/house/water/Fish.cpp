/*
 * Fish swim to a random point of their range, bob there for a while, and start again. A Swimming
 * routine sets this rhythm: it starts a motion, waits for the seconds that FishMotion returns, and
 * goes on to the next. In FishMove, a touch stops both the routine and the motion, dragging turns
 * the fish, and letting go starts a short pause before it swims again.
 */
#include "house/water/Fish.h"

#include "foundation/core/MyConst.h"
#include "foundation/tools/RoutineUtils.h"
#include "house/water/SwimRanges.h"

#include <cmath>

namespace dewdrop {

namespace {

constexpr float kBobHeight = 0.1f;
constexpr float kResizeSeconds = 0.1f;
/// A finger that moves less than this in a frame does not turn the fish round.
constexpr float kTurningStep = 0.01f;

// Ranges of seconds.
constexpr Vec2 kBobSeconds{0.7f, 1.2f};
constexpr Vec2 kBobDelay{0, 0.3f};
constexpr Vec2 kRestSeconds{3, 8};
constexpr Vec2 kStartledSeconds{1, 2};

float AnyIn(Vec2 range)
{
    return Random::Range(range.x, range.y);
}

Vec2 Facing(bool isRight)
{
    return {isRight ? 1 : -1, 1};
}

} // namespace

DEW_REGISTER(FishMove)
DEW_REGISTER(Port_FishMove)

float FishMotion::SwimTo(Object& fish, Vec3 local, float speed)
{
    // A bob still running would pull at the height while the fish swims.
    Stop();
    // The depth is left out of the distance: 6 units at speed 2 take 3 seconds.
    const float seconds = Distance(Vec2(fish.LocalPosition()), Vec2(local)) / speed;
    moveTween = Tween::LocalMove(fish, local, seconds).SetEase(Ease::InOutSine);
    return seconds;
}

float FishMotion::Rest(Object& fish, float bobHeight, Vec2 bobSecondsRange)
{
    // The bob has no end of its own; the next SwimTo, or Stop, ends it.
    idleTween = Tween::LocalMoveY(fish, fish.LocalPosition().y + bobHeight, AnyIn(bobSecondsRange));
    idleTween.SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo)
        .SetDelay(AnyIn(kBobDelay));
    return AnyIn(kRestSeconds);
}

void FishMotion::Stop() const
{
    moveTween.Kill();
    idleTween.Kill();
}

void FishMove::Begin()
{
    Base::Begin();
    MyOnTouchDown.Add(this, &FishMove::Catch);
}

void FishMove::Catch()
{
    mouseDown = true;
    // The first drag step is measured from where the finger came down.
    lastTouchPos_W = startTouchPos_W;
    StopSwim();
    // The pick-up aims at the start scale, which would turn the fish round.
    ScaleTo(Facing(object().LocalScale().x > 0) * MyConst::dragScale, kResizeSeconds);
}

void FishMove::DragMove()
{
    Base::DragMove();
    const float step = touchPos_W.x - lastTouchPos_W.x;
    if (std::abs(step) > kTurningStep)
        SwimDirection(step > 0);
    lastTouchPos_W = touchPos_W;
}

void FishMove::MouseUp()
{
    mouseDown = false;
    ScaleTo(Facing(object().LocalScale().x > 0), kResizeSeconds);
    SetThisSortingOrder(0);
    SetEdgeScroll(false);
    // The pause is kept in the same handle as the swim, so catching the fish again cancels it.
    swimming = RoutineUtils::ThisDelayCall(this, AnyIn(kStartledSeconds), [this] { StartSwim(); });
}

void FishMove::StartSwim()
{
    // A fish that is still held must not swim out of the hand; MouseUp starts it later.
    if (touchOn)
        return;
    StopSwim();
    swimming = StartRoutine(Swimming());
}

void FishMove::StopSwim()
{
    swimming.Stop();
    motion.Stop();
}

Routine FishMove::Swimming()
{
    for (;;) {
        // The target is worked out afresh for the current parent, which may have changed while the
        // fish was carried.
        const Vec3 target = fishMoveRange->GetNextPoint_Local(*object().Parent());
        SwimDirection(object().LocalPosition().x < target.x);
        co_await Seconds(motion.SwimTo(object(), target, swimSpeed));
        co_await Seconds(motion.Rest(object(), kBobHeight, kBobSeconds));
    }
}

void FishMove::SwimDirection(bool isRight)
{
    // A resize in progress aims at the old facing and would turn the fish back.
    scaleTween.Kill();
    object().SetLocalScale(Facing(isRight) * (mouseDown ? MyConst::dragScale : 1));
}

void Port_FishMove::Deactivate()
{
    swimming.Stop();
    motion.Stop();
}

Routine Port_FishMove::Swimming()
{
    for (;;) {
        const Vec3 target = fishMoveRange->GetNextPoint();
        object().SetLocalScale(Facing(object().LocalPosition().x < target.x));
        co_await Seconds(motion.SwimTo(object(), target, AnyIn(swimSpeed)));
        co_await Seconds(motion.Rest(object(), idleMoveY, idleDuration));
    }
}

} // namespace dewdrop
