/*
 * Plays one-shot skeleton animations as acts, so that their length decides when the routine ends.
 */
#include "house/acts/CheckUpActs.h"

#include "fairies/pet/Fairy.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace dewdrop {
namespace {

constexpr std::string_view kAllCleanAnimation = "moren2";
constexpr float kAllCleanSeconds = 1;

} // namespace

DEW_REGISTER(CheckUpAct)
DEW_REGISTER(Furn_Eyesight)
DEW_REGISTER(Furn_Sterilizer)

void CheckUpAct::Begin()
{
    Base::Begin();
    skAnim = GetInChildren<SkeletonAnimation>();
}

// Also runs when the fairy is taken out halfway, so it sets the looping pose whatever was playing.
void CheckUpAct::Rest(Ref<Goods> /*outGoods*/)
{
    skAnim->SetAnimation(0, kRestAnimation, true);
}

Routine Furn_Eyesight::DoAction(Ref<Fairy> fairy)
{
    fairy->PlayAnimation("zuo", true);
    co_await Played(skAnim->SetAnimation(0, kActAnimation, false));
}

Routine Furn_Sterilizer::DoAction(Ref<Fairy> /*fairy*/)
{
    co_await Played(skAnim->SetAnimation(0, kActAnimation, false));
    // Loops for one second more, which is added to the length of the cleaning animation.
    skAnim->SetAnimation(0, kAllCleanAnimation, true);
    co_await Seconds(kAllCleanSeconds);
}

} // namespace dewdrop
