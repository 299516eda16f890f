/*
 * Casts a ray down to find the floor under a point and drops goods onto it. Both `DropDown` forms
 * end in the second, which reparents, straightens and places the item before the fall animation
 * starts.
 */
#include "play/drop/MyGroundLine.h"

#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/ScenePlayItem.h"
#include "platform/physics/Physics.h"
#include "play/drop/HitSth.h"

namespace dewdrop {

namespace {
constexpr float kStraightenSeconds = 0.5f;
}

bool MyGroundLine::IsGroundLine(const Collider& collider)
{
    return collider.Name() == "GroundLine";
}

float MyGroundLine::PointFromGround(Vec2 worldPos)
{
    for (const RayHit& hit : Physics::RayDown(worldPos)) {
        if (IsGroundLine(*hit.collider))
            return hit.point.y;
    }
    return worldPos.y;
}

void MyGroundLine::DropDown(Ref<Goods> item)
{
    DropDown(item, item->object().Position());
}

void MyGroundLine::DropDown(Ref<Goods> item, Vec2 dropPos)
{
    const MyGlobal& global = MyGlobal::Instance();
    const Ref<ScenePlayItem> room = ScenePlayItem::Instance();
    item->object().SetParent(room ? room->GroundPar() : global.ActiveScene_Tf());
    item->SetThisSortingOrder(0);
    item->RotateTo(0, kStraightenSeconds);

    float y = PointFromGround(dropPos);
    // `rightDownRange` sets the lowest landing height: with a floor at -6 and the range at -4, the
    // item lands at -4.
    if (global.rightDownRange)
        y = std::max(y, global.rightDownRange->Position().y);
    // Only z changes here: it takes the landing height, while x and y stay for the animation to
    // move.
    item->object().SetPosition(Vec3(Vec2(item->object().Position()), y));
    HitSth::DropAnim_Nomal(item, {dropPos.x, y, y}, nullptr);
}

} // namespace dewdrop
