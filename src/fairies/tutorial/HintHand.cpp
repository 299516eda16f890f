/*
 * Swings the hand between a lifted angle of -20 and a pressed angle of 0, with every swing going
 * through Turn, so that a new gesture takes the place of the one before.
 */
#include "fairies/tutorial/HintHand.h"

#include "foundation/tools/RoutineUtils.h"
#include "platform/particles/ParticleSystem.h"

namespace dewdrop {
namespace {

constexpr float kLiftedAngle = -20;
constexpr float kPressedAngle = 0;
constexpr float kTurnSeconds = 0.3f;

} // namespace

DEW_REGISTER(HintHand)

void HintHand::HandsDown(float delayDown, bool showClickEffect)
{
    hand_Tf->SetActive(true);
    const Tween press = Turn(kLiftedAngle, kPressedAngle, delayDown).SetEase(Ease::InQuad);
    if (showClickEffect)
        press.OnComplete(this, [this] { Click_Partic->Play(); });
}

void HintHand::HandsUp(float delayUp, CallBack<> onUped)
{
    Turn(kPressedAngle, kLiftedAngle, delayUp).OnComplete(std::move(onUped));
}

void HintHand::ClickHint()
{
    StopClickHint();
    clickCoro = RoutineUtils::StartRoutine_z(Click());
}

void HintHand::StopClickHint()
{
    clickCoro.Stop();
    handRotateTween.Kill();
    hand_Tf->SetLocalRotation(kPressedAngle);
}

Routine HintHand::Click()
{
    // A press ends 0.5 s in (0.2 delay, 0.3 turn) and holds until 1 s.
    while (true) {
        HandsDown(0.2f, true);
        co_await Seconds(1);
        HandsUp(0);
        co_await Seconds(0.8f);
    }
}

Tween HintHand::Turn(float from, float to, float delay)
{
    // Two tweens would fight over the angle. Setting `from` at once makes the hand hold it during
    // the delay.
    handRotateTween.Kill();
    hand_Tf->SetLocalRotation(from);
    return handRotateTween = Tween::LocalRotateZ(hand_Tf, to, kTurnSeconds).SetDelay(delay);
}

} // namespace dewdrop
