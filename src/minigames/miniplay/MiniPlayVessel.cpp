/*
 * Seats items on a miniature chair and passes items through a relay to another holder. Both do so
 * in HowDoInVessel: the chair works out a resting place and moves the item there, while the relay
 * takes the item out again and hands it to its target, or else lets it drop.
 */
#include "minigames/miniplay/MiniPlayVessel.h"

#include "minigames/miniplay/Chara_mini.h"
#include "play/drop/HitSth.h"
#include "play/drop/MyGroundLine.h"

namespace dewdrop {

namespace {
constexpr float kSettleSeconds = 0.2f;
/// An item dropped from higher than this above its seat falls onto it; a lower one hops on.
constexpr float kFallFrom = 0.5f;
} // namespace

DEW_REGISTER(MiniPlayVessel)
DEW_REGISTER(Chair_mini)
DEW_REGISTER(EndToTargetMiniPlayVessel)

Chair_mini::Chair_mini()
{
    Mytitle = _MyTitleEnum::chair_mini;
    maxCount = 1;
    pointCount = 1;
    onlyInclude = true;
    putInEase.reset();
}

void Chair_mini::Begin()
{
    onChildAdded.Add(this, [](Ref<Goods> item) { CharacterSitDown(item, true); });
    onChildRemoved.Add(this, [](Ref<Goods> item) { CharacterSitDown(item, false); });
}

void Chair_mini::CharacterSitDown(Ref<Goods> item, bool isSitDown)
{
    const Ref<IChara> character = item.As<IChara>();
    if (character && isSitDown)
        character->SitDown();
    else if (character)
        character->ResetLimbsRotate();
}

void Chair_mini::HowDoInVessel(Ref<Goods> item, Vec3 dropPos)
{
    Vec3 rest = GetEndPosInVessel(item, dropPos);
    HitSth::SortingGoods(this, rest, item);
    rest.z = item->object().LocalPosition().z;
    // With the default 0.28 a resting height of 1.0 becomes 0.72, so that the hips and not the
    // feet meet the seat.
    if (item.As<Chara_mini>() || item.As<IChara>())
        rest.y -= charaMoveDownY;

    // An empty ease is unequal too, so a chair left as constructed moves the item straight to its
    // place and stops here.
    if (putInEase != Ease::OutBounce) {
        item->LocalMoveTo(rest, kSettleSeconds);
        return;
    }
    const float height = item->object().LocalPosition().y - rest.y;
    if (height > kFallFrom) {
        // However far to the side it is let go, it takes no longer to fall than from straight
        // above.
        const float seconds = HitSth::FallSeconds(height);
        item->moveY_Tween.Kill();
        item->moveY_Tween = Tween::LocalMoveY(item, rest.y, seconds)
                                .SetEase(Ease::OutBounce)
                                .OnComplete(this, [this, item] { onChildAddedFin(item); });
        item->FallDown(HitSth::kLandingShare * seconds);
    } else {
        HitSth::DropAnim_Nomal(item, rest, this);
    }
    // The sideways move has its own tween of 0.2 seconds, however long the fall takes.
    item->moveX_Tween.Kill();
    item->moveX_Tween = Tween::LocalMoveX(item, rest.x, kSettleSeconds);
}

void EndToTargetMiniPlayVessel::HowDoInVessel(Ref<Goods> item, Vec3 dropPos)
{
    const Vec3 exit = GetEndPosInVessel(item, dropPos) + object().Position();
    // Taken out before the target is asked, so the relay holds nothing even when the target
    // refuses.
    item->OutVessel(false);
    if (targetVessel && targetVessel->CanInVessel(item))
        targetVessel->InVessel(item, exit);
    else
        MyGroundLine::DropDown(item);
}

} // namespace dewdrop
