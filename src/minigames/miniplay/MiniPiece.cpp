#include "minigames/miniplay/MiniPiece.h"

#include "foundation/rooms/ScenePlayItem.h"
#include "platform/physics/Geometry.h"

namespace dewdrop {

void MiniPlayTether::PickUp(Goods& piece)
{
    const Ref<ScenePlayItem> room = ScenePlayItem::Instance();
    if (!room)
        return;
    // The very first step of a drag may already lead outside. A character carries its piece from
    // room to room, so an area of an earlier pick-up counts for nothing.
    p0Index = kNoArea;
    EnterAreaAt(piece.object().Position());
    if (room->dragInMiniPar)
        piece.object().SetParent(room->dragInMiniPar);
    piece.SetThisSortingOrder(room->dragInMiniSorting);
}

void MiniPlayTether::EnterAreaAt(Vec2 point)
{
    const auto& areas = ScenePlayItem::Instance()->miniPlayRange;
    const auto found = std::ranges::find_if(
        areas, [point](const std::vector<Vec2>& area) { return geometry::Contains(area, point); });
    if (found != areas.end())
        p0Index = static_cast<int>(found - areas.begin());
}

Vec3 MiniPlayTether::Confine(Vec3 wanted)
{
    const Ref<ScenePlayItem> room = ScenePlayItem::Instance();
    if (room)
        EnterAreaAt(wanted);
    // An area found in another room means nothing in this one.
    if (room && p0Index >= static_cast<int>(room->miniPlayRange.size()))
        p0Index = kNoArea;
    if (!room || p0Index == kNoArea) {
        Log("无法确定须限制在哪个范围里"); // there is no telling which area it belongs in
        return wanted;
    }

    const auto index = static_cast<std::size_t>(p0Index);
    const std::vector<Vec2>& area = room->miniPlayRange[index];
    if (!geometry::IsConvex(area))
        Log("Polygon is non-convex");
    const Vec2 anchor = room->miniPlayRangePar[index]->Position();
    if (const auto inside = geometry::Clip({anchor, wanted}, area))
        return {inside->to, 0};
    Log("在这个范围内没有交集"); // the way to the finger misses the area
    return wanted;
}

} // namespace dewdrop
