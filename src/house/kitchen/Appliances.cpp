/*
 * Sends items round a closed belt by giving each a new target when its move ends or when it lies
 * at rest, and lets a holder announce new arrivals.
 */
#include "house/kitchen/Appliances.h"

#include "foundation/audio/AudioManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/skeleton/Animator.h"
#include "play/drop/HitSth.h"

namespace dewdrop {

namespace {

bool IsAtRest(const Goods& item)
{
    return item.canTouch && !item.move_Tween && !item.moveY_Tween && !item.scaleTween;
}

} // namespace

DEW_REGISTER(ConveyorLoop)
DEW_REGISTER(ArrivalCue)

void ConveyorLoop::Begin()
{
    onMoveFinished.Add(this, [this](Ref<Goods> item) {
        // The last point lies on the first, so the next target skips the duplicate: with 5 points,
        // an item going right heads for index 1, and one going the other way for index 3.
        MoveToNext(item, direction == Direction::right ? 1 : pointCount - 2);
    });
}

void ConveyorLoop::Tick()
{
    for (const Ref<Goods>& item : childGoodss()) {
        if (IsAtRest(*item))
            HowDoInVessel(item, item->object().Position());
    }
}

void ConveyorLoop::StepMoved(Ref<Goods> item, int index)
{
    HitSth::SortingGoods(this, object().Child(index)->LocalPosition(), item);
}

void ArrivalCue::Begin()
{
    Get<Vessel>()->onChildAdded.Add(this, [this](Ref<Goods>) {
        AudioManager::Instance().PlaySound(soundType);
        if (animator)
            animator->Play();
        if (particles)
            particles->Play();
    });
}

} // namespace dewdrop
