/*
 * Holds one stair's grid place, look and coin. Landing starts the break animation of a weak stair,
 * and its completion drops the player only if she has not jumped off by then, which PlayerJumpOut
 * records by clearing tarPlayer.
 */
#include "minigames/jump/Ju_Stair.h"

#include "foundation/tools/ObjectPool.h"
#include "minigames/jump/Ju_Coin.h"
#include "minigames/jump/Ju_Player.h"
#include "minigames/jump/JumpGameCtrl.h"
#include "platform/skeleton/Animator.h"

namespace dewdrop {

DEW_REGISTER(Ju_Stair)

void Ju_Stair::Prepare()
{
    standPoint = Find("standPoint");
    strongStair = Find("strong");
    unStrongStair = Find("unStrong");
    unStrongStair->Get<Animator>()->onComplete.Add(this, &Ju_Stair::OnStairBreak);
}

void Ju_Stair::SetStairProp(Int2 pos, const StairItemDetail& detail)
{
    mPos = pos;
    stairDetail = detail;
    strongStair->SetActive(detail.isStrong);
    unStrongStair->SetActive(!detail.isStrong);
    if (detail.haveCoin) {
        const Template& coin = GetInParent<JumpGameCtrl>()->coinObj;
        stairCoin =
            ObjectPool::Instance().CreateObject(coin, standPoint->Position(), this)->Get<Ju_Coin>();
    }
}

void Ju_Stair::PlayerStand(Ref<Ju_Player> player)
{
    tarPlayer = player;
    if (!stairDetail.isStrong)
        unStrongStair->Get<Animator>()->Play("stairBreakAnim");
    // The stair lets go of its coin before collecting it, so a second landing here cannot pay
    // again.
    if (const Ref<Ju_Coin> coin = std::exchange(stairCoin, nullptr))
        coin->CollectCoin();
}

void Ju_Stair::OnStairBreak()
{
    if (tarPlayer)
        tarPlayer->DropOut();
}

} // namespace dewdrop
