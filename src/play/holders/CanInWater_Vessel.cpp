/*
 * Passes the carrying item's water look on to its riders: on arrival if it is in water, and again
 * in BackScene; leaving or BackBan takes it off.
 */
#include "play/holders/CanInWater_Vessel.h"

#include "play/holders/WaterVessel.h"
#include "play/items/Goods.h"

namespace dewdrop {

DEW_REGISTER(CanInWater_Vessel)

void CanInWater_Vessel::Begin()
{
    parentGoods = GetInParent<Goods>();
    onChildAdded.Add(this, [this](Ref<Goods> rider) {
        if (GetInParent<WaterVessel>())
            ShareWaterLook(rider);
    });
    onChildRemoved.Add(this, &WaterVessel::SetDefMat);
}

void CanInWater_Vessel::BackBan(Ref<Goods> chara)
{
    WaterVessel::SetDefMat(chara);
}

void CanInWater_Vessel::ShareWaterLook(Ref<Goods> rider) const
{
    // Without a look on the item, the rider's own stays unchanged.
    if (parentGoods && parentGoods->mpb)
        WaterVessel::SetWaterMat(rider, *parentGoods->mpb);
}

} // namespace dewdrop
