/*
 * Tries the toy's own hanging point against holders of one special kind, and falls back on the
 * usual drop when the point is absent or no such holder accepts.
 */
#include "play/items/Toy_CustomOriginPoint.h"

#include "foundation/rooms/MyGlobal.h"
#include "platform/physics/Physics.h"
#include "play/holders/Vessel.h"

namespace dewdrop {

DEW_REGISTER(Toy_CustomOriginPoint)

void Toy_CustomOriginPoint::Begin()
{
    Base::Begin();
    originPoint = object().FindDeep("originPoint");
}

void Toy_CustomOriginPoint::HitVessel()
{
    if (!originPoint)
        return Base::HitVessel();
    const Vec2 origin = MyGlobal::Instance().Fit_InScene(this, originPoint->Position());
    for (const RayHit& hit : Physics::AtPoint(origin)) {
        const Ref<Vessel> holder = hit.collider->Get<Vessel>();
        // Visited holders are skipped here as well, so a refused or binned toy does not return to
        // them.
        if (holder && holder->Mytitle == specialVesselType && holder->Enabled() &&
            std::ranges::count(wasInVessels, hit.collider) == 0 && holder->CanInVessel(this))
            return holder->InVessel(this);
    }
    Base::HitVessel();
}

} // namespace dewdrop
