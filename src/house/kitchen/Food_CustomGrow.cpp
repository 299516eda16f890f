/*
 * Brings picked food back to its holder and lets it grow there from nothing. RebuildAndInVessel
 * resets the food, settles it in the holder above it or lets it drop, and ends the tweens this may
 * have started, so that RebuildAnim can take the place as final. Food and holder stay out of use
 * until SetRipe turns both on again.
 */
#include "house/kitchen/Food_CustomGrow.h"

#include "foundation/tools/ObjectPool.h"
#include "play/drop/MyGroundLine.h"
#include "play/holders/Vessel.h"

namespace dewdrop {

namespace {

constexpr float kBareSeconds = 1;
constexpr float kGrowSeconds = 0.5f;
constexpr float kDropHeight = 0.5f;
constexpr float kDropSeconds = 0.3f;

} // namespace

DEW_REGISTER(Food_CustomGrow)

void Food_CustomGrow::Begin()
{
    Base::Begin();
    const Vec2 pivot = object().Position();
    Vec2 bud = pivot;
    // Mirrors the pivot through the centre of the bounds to reach the opposite end: a pivot at y 1
    // and a centre at y 3 give 2 * 3 - 1 = 5.
    if (rebPointType == RebuildPointType::top)
        bud = 2.0f * Bounds().Center() - pivot;
    else if (rebPointType == RebuildPointType::center)
        bud = Bounds().Center();
    // Kept in the parent's local space, so that it stays right when the parent moves.
    rebuildAnimPosL = startParent ? startParent->WorldToLocal(bud) : bud;
}

void Food_CustomGrow::RebuildAndInVessel()
{
    // Left on its holder's list, the food would take up room there for good.
    if (parentVessel)
        OutVessel(false);
    RebuildReset();
    if (!canRebuild) {
        object().SetLocalScale(1.0f);
        return ObjectPool::Instance().MyDestory(object());
    }

    const Ref<Vessel> holder = object().Parent()->GetInParent<Vessel>();
    if (holder && holder->Mytitle == _MyTitleEnum::trash)
        HitVessel();
    else if (holder && holder->CanInVessel(this))
        holder->InVessel(this);
    else if (holder)
        MyGroundLine::DropDown(this);
    KillTweens();
    RebuildAnim(holder);
}

void Food_CustomGrow::RebuildAnim(Ref<Vessel> holder)
{
    SetRipe(false, holder);
    // Place and scale are read before the next lines overwrite them, as they are what the growth
    // ends at.
    const Vec3 place = object().LocalPosition();
    const Vec2 scale = object().LocalScale();
    object().SetLocalScale(0.0f);
    // The stored point belongs to startParent's space, so under another parent the food grows from
    // its own place instead.
    object().SetLocalPosition(startParent == object().Parent() ? rebuildAnimPosL : Vec2(place));

    // After 1 s bare, the food grows for 0.5 s and then drops for 0.3 s, so it is ripe after 1.8
    // s, or after 1.5 s without the drop.
    LocalMoveTo(place + Vec3(0, isDropAnim ? kDropHeight : 0, 0), kGrowSeconds)
        .SetDelay(kBareSeconds);
    ScaleTo(scale, kGrowSeconds).SetDelay(kBareSeconds).OnComplete(this, [this, holder, place] {
        if (!isDropAnim)
            return SetRipe(true, holder);
        moveY_Tween = Tween::LocalMoveY(this, place.y, kDropSeconds)
                          .SetEase(Ease::OutBounce)
                          .OnComplete(this, [this, holder] { SetRipe(true, holder); });
    });
}

void Food_CustomGrow::SetRipe(bool ripe, Ref<Vessel> holder)
{
    SetCanDrag(ripe);
    if (holder)
        holder->SetVesselCanUse(ripe);
}

} // namespace dewdrop
