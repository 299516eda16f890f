/*
 * Plays acts that differ mainly in their data. DoAction is final and works through the Script that
 * a constructor passes up: sound, fairy animation, Stir, then the wait. Pieces with moving parts
 * start them in Stir and stop them in Rest, so the two overrides have to match.
 */
#include "house/acts/TimedActs.h"

#include "fairies/pet/Fairy.h"
#include "foundation/tools/FindHelper.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {

DEW_REGISTER(TimedAct)
DEW_REGISTER(AnimatedAct)
DEW_REGISTER(Furn_Seat)
DEW_REGISTER(Furn_Trampoline)
DEW_REGISTER(Furn_runningMachine)
DEW_REGISTER(Furn_ToyPlane)
DEW_REGISTER(Furn_SwingTree)
DEW_REGISTER(Furn_PlayMusic)
DEW_REGISTER(Furn_WashHand)
DEW_REGISTER(Fun_RockingHorse)
DEW_REGISTER(Furn_LongSofa)

Routine TimedAct::DoAction(Ref<Fairy> fairy)
{
    if (script.soundLoops)
        LoopSound(script.sound);
    else
        PlaySound(script.sound);
    // The rocking horse names no animation, so this step is skipped for it.
    if (!script.fairyAnimation.empty())
        fairy->PlayAnimation(script.fairyAnimation, true);
    Stir(fairy);
    // This wait gives the act its length: 5 seconds by default, 4 for Furn_PlayMusic and 2 for
    // Furn_WashHand.
    co_await Seconds(script.seconds);
}

void AnimatedAct::Begin()
{
    Base::Begin();
    skAnim = GetInChildren<SkeletonAnimation>();
}

void AnimatedAct::Stir(Ref<Fairy> /*fairy*/)
{
    skAnim->SetAnimation(0, kActAnimation, true);
}

void AnimatedAct::Rest(Ref<Goods> /*outGoods*/)
{
    skAnim->SetAnimation(0, kRestAnimation, true);
}

void Furn_PlayMusic::Begin()
{
    Base::Begin();
    musicPs = FindHelper::FindChild<ParticleSystem>(this, "Yinfu");
}

void Furn_PlayMusic::Stir(Ref<Fairy> fairy)
{
    Base::Stir(fairy);
    musicPs->Play();
}

void Furn_PlayMusic::Rest(Ref<Goods> outGoods)
{
    Base::Rest(outGoods);
    musicPs->Stop();
}

void Furn_WashHand::Begin()
{
    Base::Begin();
    // Keeps the water hidden until the first Stir, whatever state the objects start in.
    ShowWater(false);
}

void Furn_WashHand::ShowWater(bool show)
{
    for (const Ref<Object>& water : waterObjs)
        water->SetActive(show);
}

void Fun_RockingHorse::Stir(Ref<Fairy> /*fairy*/)
{
    // The whole piece rocks here, whereas Furn_RockingChair passes only its child "chair".
    seq.Start(&object());
}

void Fun_RockingHorse::Rest(Ref<Goods> /*outGoods*/)
{
    seq.Stop();
}

} // namespace dewdrop
