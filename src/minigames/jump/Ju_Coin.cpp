/*
 * Spins a coin by swinging its x scale between 1 and -1 while it is active, and reports its
 * position to the game when collected.
 */
#include "minigames/jump/Ju_Coin.h"

#include "minigames/jump/JumpGameCtrl.h"

namespace dewdrop {

namespace {
constexpr float kHalfTurnSeconds = 1;
}

DEW_REGISTER(Ju_Coin)

void Ju_Coin::Activate()
{
    ResetCoin();
    scaleTween = Tween::ScaleX(this, -1, kHalfTurnSeconds)
                     .SetEase(Ease::InOutSine)
                     .SetLoops(kForever, LoopType::Yoyo);
}

void Ju_Coin::CollectCoin()
{
    GetInParent<JumpGameCtrl>()->PickUpCoin(object().Position());
    SetActive(false);
}

void Ju_Coin::ResetCoin()
{
    scaleTween.Kill();
    object().SetLocalScale(1);
}

} // namespace dewdrop
