/*
 * Gives tapped objects their answers: pooled effects, sounds, switchable particles or a wobble.
 * The button classes call their base `Begin` and then add their own listener to `OnPressClick`,
 * while `TapWobble` sits beside a button or item and listens for the press down.
 */
#include "play/effects/TapProps.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/tools/ObjectPool.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/particles/ParticleSystem.h"

namespace dewdrop {

namespace {

constexpr Vec2 kSquash{1.14f, 0.86f};
constexpr float kWobbleSeconds = 0.6f;

} // namespace

DEW_REGISTER(ClickToCreateEffect)
DEW_REGISTER(ClickCreateDropCoin)
DEW_REGISTER(ClickPlayEffect)
DEW_REGISTER(ClickPlaySound)
DEW_REGISTER(TapWobble)

void ClickToCreateEffect::Begin()
{
    Base::Begin();
    OnPressClick.Add(this, [this] {
        ObjectPool::Instance().CreateObject(effect,
                                            createPoint ? createPoint->Position() : clickPos_W);
    });
}

void ClickCreateDropCoin::Begin()
{
    // The base adds the listener that creates the effect, so without this call a tap would give
    // only the sound.
    Base::Begin();
    OnPressClick.Add(this, [] { AudioManager::Instance().PlaySound(SoundType::getCoin); });
}

void ClickPlayEffect::Begin()
{
    Base::Begin();
    OnPressClick.Add(this, [this] {
        isPlay = !isPlay;
        // Only switching on makes a sound: starting from off, the first and third taps play it and
        // the second does not.
        if (isPlay)
            AudioManager::Instance().PlaySound(soundType);
        ChangeParStates();
    });
    // Brings the particles in line with the initial `isPlay`, without a sound.
    ChangeParStates();
}

void ClickPlayEffect::Activate()
{
    // Particles stop with their room, and would not match the switch on its return.
    if (isPlay)
        RoutineUtils::ThisDelayFrameCall(this, 1, [this] { ChangeParStates(); });
}

void ClickPlayEffect::ChangeParStates()
{
    if (par && isPlay)
        par->Play();
    else if (par)
        par->Stop();
}

void ClickPlaySound::Begin()
{
    Base::Begin();
    OnPressClick.Add(this, [this] {
        // The last sound is stopped by its id first, so quick taps do not overlap.
        AudioManager::Instance().StopSound(audioId);
        audioId = AudioManager::Instance().PlaySound(soundType);
    });
}

void TapWobble::Begin()
{
    if (!target)
        target = object();
    // Read before any wobble, because every wobble springs back to this value.
    restScale = target->LocalScale();
    if (const Ref<MyCollButton> button = Get<MyCollButton>())
        button->OnPressDown.Add(this, &TapWobble::Wobble);
    else if (const Ref<TouchItem> item = Get<TouchItem>())
        item->MyOnTouchDown.Add(this, &TapWobble::Wobble);
}

void TapWobble::Wobble()
{
    // A killed tween can leave the scale part way. The squash therefore starts from `restScale`,
    // and quick taps do not add up: a rest scale of 1 always becomes 1.14 by 0.86.
    wobble.Kill();
    target->SetLocalScale(restScale * kSquash);
    wobble = Tween::Scale(target, restScale, kWobbleSeconds).SetEase(Ease::OutElastic);
}

} // namespace dewdrop
