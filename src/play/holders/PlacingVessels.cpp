/*
 * Three holders that vary how an arrival is placed: one turns and scales it like a marker, one
 * shifts it so that its own point meets the resting place, and one passes it straight on.
 */
#include "play/holders/PlacingVessels.h"

#include "play/drop/HitSth.h"
#include "play/drop/MyGroundLine.h"
#include "play/items/Toy_CustomOriginPoint.h"

namespace dewdrop {

namespace {
constexpr float kSettleSeconds = 0.2f;
}

DEW_REGISTER(Vessel_PRS)
DEW_REGISTER(CustomOriginVessel)
DEW_REGISTER(EndToTargetVessel)

Vessel_PRS::Vessel_PRS()
{
    maxCount = 1;
    pointCount = 1;
    onlyInclude = true;
}

void Vessel_PRS::Begin()
{
    onChildAdded.Add(this, [point_Tf = object().Child(0)](Ref<Goods> item) {
        item->LocalRotateTo(point_Tf->LocalRotation(), kSettleSeconds);
        item->ScaleTo(point_Tf->LocalScale(), kSettleSeconds);
    });
}

void CustomOriginVessel::HowDoInVessel(Ref<Goods> item, Vec3 dropPos)
{
    Vec3 rest = GetEndPosInVessel(item, dropPos);
    HitSth::SortingGoods(this, rest, item);
    // An origin point 0.5 above the item's origin lowers a rest height of 2 to 1.5, which brings
    // the point itself to 2.
    if (const auto toy = item.As<Toy_CustomOriginPoint>(); toy && toy->originPoint)
        rest -= toy->originPoint->LocalPosition();
    item->LocalMoveTo(rest, kSettleSeconds);
}

EndToTargetVessel::EndToTargetVessel()
{
    ObjInVessel = false;
    onlyInclude = true;
    putInEase.reset();
}

void EndToTargetVessel::HowDoInVessel(Ref<Goods> item, Vec3 dropPos)
{
    // Worked out in world coordinates while the item is still a child here; with no ease set, this
    // moves nothing.
    const Vec3 exit = HitSth::_HitRock(item, dropPos, this) + object().Position();
    item->OutVessel(false);
    if (targetVessel && targetVessel->CanInVessel(item))
        targetVessel->InVessel(item, exit);
    else if (isReInVessel)
        item->HitVesselFrom(exit);
    else
        MyGroundLine::DropDown(item, exit);
}

} // namespace dewdrop
