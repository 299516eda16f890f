/*
 * Starts the scale and turn tweens on activation and kills them on deactivation, so each showing
 * grows from nothing.
 */
#include "play/effects/ShowSpecial.h"

namespace dewdrop {

namespace {

constexpr float kRaysSeconds = 0.5f;
constexpr float kSecondsPerTurn = 4;
constexpr float kShowDelay = 0.2f;
constexpr float kShowSeconds = 0.3f;

} // namespace

DEW_REGISTER(ShowSpecial)

void ShowSpecial::Activate()
{
    if (const Ref<Object> guang_Tf = Find("guang")) {
        guang_Tf->SetLocalScale(0.0f);
        guang_Tf->SetLocalRotation(0);
        // Linear easing keeps the joint between loops unseen: 360 degrees in 4 s is a steady 90
        // degrees per second.
        tweens = {Tween::Scale(guang_Tf, 1.0f, kRaysSeconds),
                  Tween::RotateBy(guang_Tf, 360, kSecondsPerTurn)
                      .SetEase(Ease::Linear)
                      .SetLoops(kForever)};
    }
    if (showObj) {
        showObj->SetLocalScale(0.0f);
        // Starting 0.2 s late and growing for 0.3 s, the object reaches full size at 0.5 s,
        // together with the rays.
        tweens.push_back(Tween::Scale(showObj, 1.0f, kShowSeconds).SetDelay(kShowDelay));
    }
}

void ShowSpecial::Deactivate()
{
    // The endless turn would not finish by itself; the exchange also leaves the list empty for the
    // next showing.
    for (const Tween& tween : std::exchange(tweens, {}))
        tween.Kill();
    if (showObj)
        showObj->SetLocalScale(0.0f);
}

} // namespace dewdrop
