/*
 * Keeps a list of items, oldest first, and makes each one a child object. InVessel takes an item
 * out of its old holder; PutInSth lists it, pushes out the oldest if there are too many and
 * announces the arrival. HowDoInVessel then places the newcomer, and OutGoodsMove sends the pushed
 * one on. Hovering is separate: a countdown, renewed by each call, turns many frames into one
 * start and one end.
 */
#include "play/holders/Vessel.h"

#include "foundation/core/MyConst.h"
#include "foundation/rooms/MyGlobal.h"
#include "platform/physics/Collider.h"
#include "play/drop/HitSth.h"
#include "play/drop/MyGroundLine.h"

namespace dewdrop {

namespace {
/// A hover outlasts its last frame by this long.
constexpr float kHoverSeconds = 0.5f;
// On the way to `endPos` an item slides up, or drifts across as it falls.
constexpr float kSlideSeconds = 0.2f;
constexpr float kDriftSeconds = 0.3f;
} // namespace

DEW_REGISTER(Vessel)

bool Vessel::CanInVessel(Ref<Goods> item)
{
    return item && canUseVessel && item->CanEnter(Mytitle) && HasSizeFor(*item) &&
           (canOverride || !IsFull());
}

bool Vessel::HasSizeFor(const Goods& item) const
{
    if (!(limitWidth || limitHeight) || !this_Coll2D())
        return true;
    constexpr float kRounding = 0.0001f;
    const Vec2 room = this_Coll2D()->Bounds().Size() + kRounding;
    // The item is measured while it is still enlarged from being carried.
    const Vec2 needed = item.Bounds().Size() / MyConst::dragScale;
    // If dragScale were 1.2, an item measuring 2.4 across would need only 2 units of room.
    return (!limitWidth || room.x >= needed.x) && (!limitHeight || room.y >= needed.y);
}

bool Vessel::IsFull() const
{
    // Neither -1 nor 0 counts as full.
    return maxCount > 0 && std::ssize(childGoodss()) >= maxCount;
}

void Vessel::InVessel(Ref<Goods> item)
{
    InVesselAt(item, item->object().Position());
}

void Vessel::InVesselAt(Ref<Goods> item, Vec3 dropPos)
{
    if (item->parentVessel) {
        // "has a holder, and was taken out of it"
        Log("{}有父容器{}，拿出来了", item->Name(), item->parentVessel->Name());
        item->OutVessel(false);
    }
    const Ref<Goods> pushed = PutInSth(item);
    // Handlers of the arrival may have destroyed the item, and its reference then equals null.
    if (item)
        HowDoInVessel(item, dropPos);
    if (pushed)
        OutGoodsMove(pushed);
}

bool Vessel::InitInVessel(Ref<Goods> item)
{
    item->AvoidVessel(*this);
    // A full holder refuses here even when canOverride is set, since nothing is pushed out for a
    // starting item.
    if (IsFull())
        return false;
    Enlist(item, object());
    item->parentVessel = this;
    return true;
}

void Vessel::InVessel_Rebuild(Ref<Goods> item)
{
    if (const Ref<Goods> pushed = PutInSth(item))
        OutGoodsMove(pushed);
}

Ref<Goods> Vessel::PutInSth(Ref<Goods> item)
{
    item->AvoidVessel(*this);
    Enlist(item, object());
    const Ref<Goods> pushed = PushOutExcess();
    AnnounceArrival(item);
    return pushed;
}

void Vessel::Enlist(Ref<Goods> item, Ref<Object> parent)
{
    // Listing an item again makes it the youngest: A, B, C with A put in again becomes B, C, A.
    // Destroyed items drop out on the way.
    std::erase_if(items, [&](const Ref<Goods>& listed) { return !listed || listed == item; });
    items.push_back(item);
    item->object().SetParent(parent);
}

Ref<Goods> Vessel::PushOutExcess()
{
    // With a maxCount of 2, a third arrival makes 3 and the oldest leaves. The first test is
    // needed because any count exceeds -1.
    if (maxCount == kUnlimited || std::ssize(childGoodss()) <= maxCount)
        return {};
    const Ref<Goods> pushed = GetLastGoods();
    OutVessel(pushed);
    return pushed;
}

void Vessel::AnnounceArrival(Ref<Goods> item)
{
    // Set before the events, so that their handlers can already ask the item where it is.
    item->parentVessel = this;
    item->onInVessel(this);
    onChildAdded(item);
}

Ref<Goods> Vessel::GetLastGoods() const
{
    const auto held = childGoodss();
    if (!held.empty())
        return held.front();
    Log("容器里没东西啊 itemCount <= 0啊  {}", held.size()); // the holder is empty
    return {};
}

void Vessel::OutVessel(Ref<Goods> item)
{
    if (!item)
        return;
    item->onOutVessel(this);
    item->object().SetParent(MyGlobal::Instance().ActiveScene_Tf());
    item->SetThisSortingOrder(0);
    item->parentVessel = nullptr;
    HowDoOutVessel(item);
    // The item is still listed during HowDoOutVessel but gone by onChildRemoved, whose handlers
    // may test for an empty holder.
    std::erase(items, item);
    onChildRemoved(item);
}

void Vessel::OutGoodsMove(Ref<Goods> pushed)
{
    switch (howDoWenSetFull) {
    case SetFull::noMove: break;
    case SetFull::useGroundLine: MyGroundLine::DropDown(pushed); break;
    case SetFull::useEndPos: SendToEndPos(pushed); break;
    case SetFull::toOtherBox: pushed->HitVessel(); break;
    case SetFull::endPosOtherBox: pushed->HitVesselFrom(endPos); break;
    }
    onVesselFull(ObjectOf(pushed));
}

void Vessel::SendToEndPos(Ref<Goods> pushed) const
{
    const Vec2 from = pushed->object().Position();
    pushed->object().SetPosition(Vec3(from, endPos.y));
    pushed->moveX_Tween.Kill();
    pushed->moveY_Tween.Kill();
    if (endPos.y >= from.y) {
        pushed->MoveTo({endPos.x, endPos.y, endPos.y}, kSlideSeconds);
        return;
    }
    const float seconds = HitSth::FallSeconds(from.y - endPos.y);
    pushed->moveX_Tween = Tween::MoveX(pushed, endPos.x, kDriftSeconds);
    pushed->moveY_Tween = Tween::MoveY(pushed, endPos.y, seconds).SetEase(Ease::OutBounce);
    pushed->FallDown(HitSth::kLandingShare * seconds);
}

void Vessel::HowDoInVessel(Ref<Goods> item, Vec3 dropPos)
{
    HitSth::SortingGoods(this, HitSth::_HitRock(item, dropPos, this), item);
}

void Vessel::HowDoOutVessel(Ref<Goods> item)
{
    item->OutVesselAnim();
    onChildRemovedFin(item);
}

Vec3 Vessel::GetEndPosInVessel(Ref<Goods> item, Vec3 dropPos)
{
    // Without an ease, _HitRock only works out the resting point; the setting is put back
    // afterwards for real landings.
    const std::optional<Ease> ease = std::exchange(putInEase, std::nullopt);
    const Vec3 rest = HitSth::_HitRock(item, dropPos, this);
    putInEase = ease;
    return rest;
}

void Vessel::HitSth_Drag()
{
    // Calls at 0 and 0.4 seconds give one hover that ends at about 0.9.
    leftTime = kHoverSeconds;
    if (hover)
        return;
    InHitSth_Drag();
    hover = StartRoutine(CountHoverDown());
}

Routine Vessel::CountHoverDown()
{
    do {
        leftTime -= DeltaTime();
        co_await NextFrame();
    } while (leftTime > 0);
    RemoveHitSth_Drag();
}

std::vector<Ref<Goods>> Vessel::childGoodss() const
{
    std::vector<Ref<Goods>> living = items;
    std::erase(living, nullptr);
    return living;
}

bool Vessel::Holds(Ref<Goods> item) const
{
    // A destroyed entry equals null, so without the first test a null item could count as held.
    return item && std::ranges::count(items, item) > 0;
}

Ref<Collider> Vessel::this_Coll2D() const
{
    return Get<Collider>();
}

} // namespace dewdrop
