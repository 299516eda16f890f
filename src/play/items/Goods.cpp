/*
 * Takes an item through pick-up, carrying, drop and return from the bin. A touch takes it out of
 * its holder and puts it under the active scene, enlarged and sorted for dragging; the release
 * offers it to body parts, then to holders, then to the ground. `parentVessel` is the holder it
 * belongs to, while `wasInVessels` lists colliders that a drop passes over until the next pick-up
 * empties it. The return relies on the start place that InitAll recorded.
 */
#include "play/items/Goods.h"

#include "foundation/core/MyConst.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/ObjectPool.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/physics/Collider.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "play/drop/HitSth.h"
#include "play/drop/MyGroundLine.h"
#include "play/holders/WaterVessel.h"

namespace dewdrop {

namespace {

constexpr float kResizeSeconds = 0.1f;
constexpr float kStraightenSeconds = 0.2f;
constexpr float kRebuildDelay = 1;
/// The bin ranks above the floor's kinds and below all others.
constexpr std::size_t kTrashRank = 2;

Ref<Vessel> HolderAbove(const Object& item)
{
    return item.Parent() ? item.Parent()->Get<Vessel>() : nullptr;
}

// Kills the channel's tween before its handle is overwritten; otherwise two tweens would drive one
// property, and KillTweens could no longer reach the older one.
Tween Replace(Tween& channel, Tween next)
{
    channel.Kill();
    return channel = std::move(next);
}

} // namespace

DEW_REGISTER(Goods)

void Goods::Begin()
{
    isInit = false;
    InitAll();
}

void Goods::InitAll()
{
    isInit = true;
    startParent = object().Parent();
    startPosL = object().LocalPosition();
    startRotate = object().LocalRotation();
    if (startScale == Vec2(0))
        startScale = object().LocalScale();
    startSortingOrder = ThisSortingOrder();

    if (canInTrash) {
        // With the kinds of Toys {ground, groundVessel, rock, chair, shelf} the rank is 2, so
        // trash lands before rock, and rock, chair and shelf win over a bin where they overlap. A
        // list of one kind gives rank 1, which appends trash.
        const auto rank = static_cast<std::ptrdiff_t>(std::min(kTrashRank, hitTitles.size()));
        hitTitles.insert(hitTitles.begin() + rank, _MyTitleEnum::trash);
    }
    parentVessel = startParent ? startParent->GetInParent<Vessel>() : nullptr;
    if (parentVessel)
        AvoidVessel(*parentVessel);

    // Added ahead of MouseDown because OutVessel, for an item without a holder, resets the sorting
    // order and scale. Run the other way round, it would undo the drag order and the enlargement.
    MyOnTouchDown.Add(this, [this] { OutVessel(true); });
    onInTrash.Add(this, &Goods::RebuildAndInVessel);
    MyOnTouchDown.Add(this, &Goods::MouseDown);
    MyOnTouchUp.Add(this, &Goods::MouseUp);
    onOutVessel.Add(this, [this](Ref<Vessel>) { DryOff(); });
    onInVessel.Add(this, &Goods::TakeWaterLookFrom);
    InitHitVessel();
}

void Goods::InitHitVessel()
{
    if (parentVessel && parentVessel->Holds(this))
        return Log("已经在容器里边了,不再执行初始进容器"); // already in its holder
    if (!parentVessel)
        parentVessel = HolderAbove(object());
    if (parentVessel && !parentVessel->InitInVessel(this)) {
        // Cleared first, since the holder refused the item. Its colliders are already in
        // `wasInVessels`, so the drop looks elsewhere.
        parentVessel = nullptr;
        HitVessel();
    }
}

void Goods::MouseDown()
{
    const MyGlobal& global = MyGlobal::Instance();
    KillTweens();
    object().SetParent(global.ActiveScene_Tf());
    RotateTo(0, kStraightenSeconds);
    SetThisSortingOrder(MyConst::DragAddSorting);
    ScaleTo(startScale * MyConst::dragScale, kResizeSeconds);
    object().SetPosition(Vec3(Vec2(object().Position()), MyGlobal::ondragZPos));
    SetEdgeScroll(true);
}

void Goods::MouseUp()
{
    ScaleTo(startScale, kResizeSeconds);
    RotateTo(0, kStraightenSeconds);
    // Reset before the drop, so that an order given by the new holder is not overwritten.
    SetThisSortingOrder(0);
    SetEdgeScroll(false);
    if (isUpHitAllVessel)
        ToHitAllVessel();
}

void Goods::ToHitAllVessel()
{
    if (!HitSth::HitCharaVessel(this))
        HitVessel();
}

void Goods::HitVessel()
{
    HitVesselFrom(object().Position());
}

void Goods::HitVesselFrom(Vec2 rayOrigin)
{
    Log("{}", Name());
    const Vec2 origin = MyGlobal::Instance().Fit_InScene(this, rayOrigin);
    if (const Ref<Vessel> holder = HitSth::FindHolder(this, origin))
        holder->InVessel(this, Vec3(origin, 0));
    else
        DropInGroundLine(origin);
}

void Goods::DropInGroundLine(Vec2 rayOrigin)
{
    MyGroundLine::DropDown(this, rayOrigin);
}

Ref<Object> Goods::HoverOverHandsAndBins()
{
    const Ref<Object> hand = HitSth::_HitHand_OnDrag(this);
    if (!hand && canInTrash)
        HitSth::_HitVessel_OnDrag(this_Coll2D(), _MyTitleEnum::trash);
    return hand;
}

void Goods::OutVessel(bool clearWasVessel)
{
    // A pending landing would otherwise raise OnFallDown while the item is being carried.
    fallDown_Coro.Stop();
    if (parentVessel) {
        parentVessel->OutVessel(this);
    } else {
        SetThisSortingOrder(0);
        OutVesselAnim();
    }
    // The return from the bin passes false, so the holders just visited are still barred when
    // DropAfterRebuild looks for a place.
    if (clearWasVessel)
        wasInVessels.clear();
}

void Goods::OutVesselAnim()
{
    KillTweens();
    ScaleTo(startScale, kStraightenSeconds);
    RotateTo(0, kStraightenSeconds);
}

void Goods::RebuildAndInVessel()
{
    // Left on its holder's list, the item would take up room there for good.
    if (parentVessel)
        OutVessel(false);
    RebuildReset();
    if (!canRebuild) {
        wasInVessels.clear();
        return ObjectPool::Instance().MyDestory(object());
    }
    // Overrides the scale that RebuildReset has just restored, hiding the item for the second that
    // Reappear waits.
    object().SetLocalScale(0.0f);
    RoutineUtils::StartRoutine_z(Reappear());
}

void Goods::RebuildReset()
{
    KillTweens();
    SetCanDrag(true);
    // The parent comes first because the position, rotation and scale set next are local to it.
    object().SetParent(startParent ? startParent : MyGlobal::Instance().ActiveScene_Tf());
    object().SetLocalPosition(startPosL);
    object().SetLocalRotation(startRotate);
    object().SetLocalScale(startScale);
    SetThisSortingOrder(startSortingOrder);
}

Routine Goods::Reappear()
{
    co_await Seconds(kRebuildDelay);
    const Ref<Vessel> home = HolderAbove(object());
    if (reToVesselType != RebuildToVesselEnum::startPoint) {
        HitSth::RebuildAnim_JustScale(this, {this, &Goods::DropAfterRebuild});
        co_return;
    }
    if (home && home->CanInVessel(this))
        home->InVessel_Rebuild(this);
    // Joining the holder may have started tweens on the item, which would work against the return
    // animation.
    KillTweens();
    HitSth::RebuildAnim(this, {this, [this] { onRebuildFin(); }});
}

// Listeners hear of the return before the holder is looked up. A bin as parent is passed over like
// a holder that refuses, and the item then drops from its start.
void Goods::DropAfterRebuild()
{
    onRebuildFin();
    const Ref<Vessel> home = HolderAbove(object());
    if (reToVesselType == RebuildToVesselEnum::startParVessel && home &&
        home->Mytitle != _MyTitleEnum::trash && home->CanInVessel(this))
        home->InVessel(this);
    else
        HitVessel();
}

void Goods::DryOff()
{
    // Searches up the tree, so onOutVessel has to be raised while the item still hangs under the
    // water; after reparenting it would stay tinted.
    if (GetInParent<WaterVessel>())
        WaterVessel::SetDefMat(this);
}

void Goods::TakeWaterLookFrom(Ref<Vessel> holder)
{
    if (!holder || !holder->GetInParent<WaterVessel>())
        return;
    // Starts at the item itself and climbs to the nearest Goods that has a look, so a toy put into
    // the hand of a wet character takes on that character's water line.
    for (Ref<Object> above = object(); above; above = above->Parent()) {
        if (const Ref<Goods> wet = above->Get<Goods>(); wet && wet->mpb)
            return WaterVessel::SetWaterMat(this, *wet->mpb);
    }
}

int Goods::ThisSortingOrder() const
{
    if (const auto group = Get<SortingGroup>())
        return group->sortingOrder;
    const auto sprite = Get<SpriteRenderer>();
    return sprite ? sprite->sortingOrder : 0;
}

void Goods::SetThisSortingOrder(int order)
{
    if (const auto group = Get<SortingGroup>())
        group->sortingOrder = order;
    else if (const auto sprite = Get<SpriteRenderer>())
        sprite->sortingOrder = order;
}

void Goods::SetWaterLook(std::optional<WaterLook> look)
{
    // Carried items store the look too, since TakeWaterLookFrom and ItemShadow read `mpb` from a
    // single item.
    for (const Ref<Goods>& item : object().GetAllInChildren<Goods>(Search::All))
        item->mpb = look;
    for (const Ref<Renderer>& renderer : object().GetAllInChildren<Renderer>(Search::All))
        renderer->waterLook = look;
}

Rect Goods::Bounds() const
{
    const Ref<Collider> shape = this_Coll2D();
    return shape ? shape->Bounds() : Rect::Around(object().Position(), Vec2(0));
}

bool Goods::CanEnter(_MyTitleEnum kind) const
{
    return std::ranges::count(hitTitles, kind) > 0;
}

void Goods::AvoidVessel(const Vessel& holder)
{
    // Remembered by collider because a drop compares the colliders it hits, and a holder may have
    // several.
    for (const Ref<Collider>& shape : holder.object().GetAll<Collider>()) {
        if (std::ranges::count(wasInVessels, shape) == 0)
            wasInVessels.push_back(shape);
    }
}

void Goods::AvoidFullSeatOf(Ref<Object> wearer)
{
    if (const Ref<Vessel> seat = wearer->GetInParent<Vessel>(); seat && seat->IsFull())
        AvoidVessel(*seat);
}

void Goods::KillTweens()
{
    for (const Tween& tween : {rotateTween, scaleTween, moveX_Tween, moveY_Tween, move_Tween})
        tween.Kill();
}

void Goods::FallDown(float timer)
{
    // A second call restarts the wait: FallDown(1) followed at once by FallDown(0.5) lands once,
    // after half a second.
    fallDown_Coro.Stop();
    fallDown_Coro = StartRoutine(Land(timer));
}

Routine Goods::Land(float delay)
{
    co_await Seconds(delay);
    OnFallDown();
}

Tween Goods::ScaleTo(Vec2 scale, float seconds)
{
    return Replace(scaleTween, Tween::Scale(this, scale, seconds));
}

Tween Goods::RotateTo(float worldDegrees, float seconds)
{
    return Replace(rotateTween, Tween::RotateZ(this, worldDegrees, seconds));
}

Tween Goods::LocalRotateTo(float degrees, float seconds)
{
    return Replace(rotateTween, Tween::LocalRotateZ(this, degrees, seconds));
}

Tween Goods::MoveTo(Vec3 world, float seconds)
{
    return Replace(move_Tween, Tween::Move(this, world, seconds));
}

Tween Goods::LocalMoveTo(Vec3 local, float seconds)
{
    return Replace(move_Tween, Tween::LocalMove(this, local, seconds));
}

} // namespace dewdrop
