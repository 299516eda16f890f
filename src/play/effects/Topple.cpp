#include "play/effects/Topple.h"

#include "foundation/audio/AudioManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "play/drop/HitSth.h"

namespace dewdrop {

namespace {
constexpr float kTiltSeconds = 0.2f;
}

DEW_REGISTER(Topple)

void Topple::Begin()
{
    effect = ObjectOf(GetInChildren<ParticleSystem>(Search::All));
    if (effect)
        effect->SetActive(false);
    toHit_Coll = Find("HitColl")->Get<Collider>();
    toHit_Coll->SetEnabled(false);

    const Ref<TouchItem> item = Get<TouchItem>();
    item->MyOnTouchDown.Add(this, [this] { SetPouring(true); });
    item->MyOnTouchUp.Add(this, [this] { SetPouring(false); });
}

void Topple::SetPouring(bool pouring)
{
    AudioManager& audio = AudioManager::Instance();
    audio.StopSound(audioId);
    watch.Stop();
    rotateTween.Kill();

    toHit_Coll->SetEnabled(pouring);
    if (effect)
        effect->SetActive(pouring);
    if (dragRotateTf)
        rotateTween = Tween::LocalRotateZ(dragRotateTf, pouring ? DragRotate_Z : 0, kTiltSeconds);
    if (pouring) {
        audioId = audio.PlaySound(SoundType::dropWater, true);
        watch = StartRoutine(WatchTargets());
    }
}

Routine Topple::WatchTargets()
{
    while (true) {
        const auto before = HitSth::_HitSthOnDrag(toHit_Coll, hitEnum);
        co_await Seconds(holdDuration);
        for (const Ref<Collider>& target : HitSth::_HitSthOnDrag(toHit_Coll, hitEnum)) {
            if (target && std::ranges::count(before, target) > 0)
                onHitIn(target);
        }
    }
}

} // namespace dewdrop
