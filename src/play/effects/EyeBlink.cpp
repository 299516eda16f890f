/*
 * Swaps the eye sprite between open and closed in an endless routine that runs from `Activate` to
 * `Deactivate`.
 */
#include "play/effects/EyeBlink.h"

namespace dewdrop {

namespace {

constexpr float kDoubleBlinkChance = 0.25f;
constexpr float kShortestPause = 2;
constexpr float kLongestPause = 4;
constexpr float kBlinkSeconds = 0.2f;

} // namespace

DEW_REGISTER(EyeBlink)

void EyeBlink::Activate()
{
    if (!eye_SR)
        return;
    if (!openEye_Spr)
        openEye_Spr = eye_SR->sprite;
    // The routine may have been stopped with the eyes closed, so each activation opens them again.
    eye_SR->sprite = openEye_Spr;
    blinking = StartRoutine(Blink());
}

Routine EyeBlink::Blink()
{
    while (true) {
        // One time in four the pause is skipped, and the next blink follows after only 0.2 s.
        if (!Random::Chance(kDoubleBlinkChance))
            co_await Seconds(Random::Range(kShortestPause, kLongestPause));
        eye_SR->sprite = closeEye_Spr;
        co_await Seconds(kBlinkSeconds);
        eye_SR->sprite = openEye_Spr;
        co_await Seconds(kBlinkSeconds);
    }
}

} // namespace dewdrop
