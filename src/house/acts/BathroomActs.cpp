/*
 * Ties a screen, a sound and an effect to a timed act. A fairy's arrival schedules the closing,
 * Stir shows the effect, and Rest undoes both when she goes.
 */
#include "house/acts/BathroomActs.h"

#include "foundation/tools/RoutineUtils.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {
namespace {

constexpr float kCloseDelay = 0.3f;

} // namespace

DEW_REGISTER(ScreenedAct)
DEW_REGISTER(Furn_Bath)
DEW_REGISTER(Furn_Toilet)

void ScreenedAct::Begin()
{
    Base::Begin();
    onChildAdded.Add(this, &ScreenedAct::OnAddFairy);
}

void ScreenedAct::OnAddFairy(Ref<Goods> /*inGoods*/)
{
    delayCloseDoorCoro = RoutineUtils::DelayCall(this, kCloseDelay, [this] {
        MoveScreen(close);
        PlaySound(sound);
    });
}

void ScreenedAct::Stir(Ref<Fairy> /*fairy*/)
{
    ActEffect()->SetActive(true);
}

void ScreenedAct::Rest(Ref<Goods> /*outGoods*/)
{
    // She may be taken out within the 0.3 seconds, and a closing still pending would shut the
    // screen again behind her.
    delayCloseDoorCoro.Stop();
    MoveScreen(open);
    ActEffect()->SetActive(false);
}

void ScreenedAct::MoveScreen(Move move)
{
    Screen()->SetAnimation(0, move.once, false);
    Screen()->AddAnimation(0, move.then, true);
}

} // namespace dewdrop
