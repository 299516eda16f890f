/*
 * Tilts an item, shows its drops and loops a sound while it is held, and finds the targets that
 * stay within reach. A subclass hands its `Spout` to `PourWhileHeld` from `Begin`; the touch
 * listeners added there drive `SetPouring`, which starts `WatchTargets`, and that calls the
 * subclass's `PourOn`.
 */
#include "play/effects/Topple.h"

#include "foundation/audio/AudioManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "play/drop/HitSth.h"

namespace dewdrop {

namespace {
constexpr float kTiltSeconds = 0.2f;
}

DEW_REGISTER(Pourer)
DEW_REGISTER(Topple)

void Pourer::PourWhileHeld(Spout chosen)
{
    spout = std::move(chosen);
    if (spout.drops)
        spout.drops->SetActive(false);
    spout.reach->SetEnabled(false);

    const Ref<TouchItem> item = Get<TouchItem>();
    item->MyOnTouchDown.Add(this, [this] { SetPouring(true); });
    item->MyOnTouchUp.Add(this, [this] { SetPouring(false); });
}

void Pourer::SetPouring(bool pouring)
{
    AudioManager& audio = AudioManager::Instance();
    // Whatever the last call started is stopped first, so a repeated call leaves one sound, one
    // watch and one tween.
    audio.StopSound(audioId);
    watch.Stop();
    rotateTween.Kill();

    spout.reach->SetEnabled(pouring);
    if (spout.drops)
        spout.drops->SetActive(pouring);
    if (dragRotateTf)
        rotateTween = Tween::LocalRotateZ(dragRotateTf, pouring ? DragRotate_Z : 0, kTiltSeconds);
    if (pouring) {
        audioId = audio.PlaySound(spout.sound, true);
        watch = StartRoutine(WatchTargets());
    }
}

Routine Pourer::WatchTargets()
{
    while (true) {
        // With looks 0.5 s apart, a target that enters at 0.2 s is absent from the look at 0, seen
        // at 0.5 and reported at 1.0. If it stays, it is reported again every 0.5 s.
        const auto hitColls = HitSth::_HitSthOnDrag(spout.reach, spout.targets);
        co_await Seconds(spout.seconds);
        for (const Ref<Collider>& target : HitSth::_HitSthOnDrag(spout.reach, spout.targets)) {
            if (target && std::ranges::count(hitColls, target) > 0)
                PourOn(target);
        }
    }
}

void Topple::Begin()
{
    // A child "HitColl" with a collider is required.
    PourWhileHeld({.drops = ObjectOf(GetInChildren<ParticleSystem>(Search::All)),
                   .reach = Find("HitColl")->Get<Collider>(),
                   .sound = SoundType::dropWater,
                   .targets = hitEnum,
                   .seconds = holdDuration});
}

} // namespace dewdrop
