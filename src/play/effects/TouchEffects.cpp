/*
 * Ties particles and sound to touch. `DownPlayEffect` fires them at each press, while
 * `DragPlayEffect` keeps them going from touch down to touch up by changing the emission rates.
 */
#include "play/effects/TouchEffects.h"

#include "foundation/audio/AudioManager.h"
#include "platform/particles/ParticleSystem.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

DEW_REGISTER(DownPlayEffect)
DEW_REGISTER(DragPlayEffect)

void DownPlayEffect::Begin()
{
    if (const Ref<TouchItem> item = Get<TouchItem>()) {
        item->MyOnTouchDown.Add(this, [this] { Play(); });
        return;
    }
    // Without an item or a button, a button is added so that there is a press to listen to.
    const Ref<MyCollButton> button = Get<MyCollButton>();
    (button ? button : object().Add<MyCollButton>())->OnPressDown.Add(this, [this] { Play(); });
}

void DownPlayEffect::Play() const
{
    AudioManager::Instance().PlaySound(soundType);
    if (par)
        par->Play();
}

void DragPlayEffect::Begin()
{
    // The configured rates are saved and set to zero, so these rates emit nothing before the first
    // touch; `StartFlow` puts them back.
    playRateOverTime = std::exchange(part->rateOverTime, 0.0f);
    playRateOverDistance = std::exchange(part->rateOverDistance, 0.0f);
    const Ref<TouchItem> item = Get<TouchItem>();
    item->MyOnTouchDown.Add(this, [this] { starting = StartRoutine(StartFlow()); });
    item->MyOnTouchUp.Add(this, &DragPlayEffect::StopFlow);
}

Routine DragPlayEffect::StartFlow()
{
    audioId = AudioManager::Instance().PlaySound(playSound, true);
    part->rateOverTime = playRateOverTime;
    // The item's jump to the finger must leave no trail.
    co_await NextFrame();
    part->rateOverDistance = playRateOverDistance;
}

void DragPlayEffect::StopFlow()
{
    // If the touch ends before the next frame, the waiting routine would otherwise restore the
    // distance rate after the release.
    starting.Stop();
    part->rateOverTime = 0;
    part->rateOverDistance = 0;
    AudioManager::Instance().StopSound(audioId);
}

} // namespace dewdrop
