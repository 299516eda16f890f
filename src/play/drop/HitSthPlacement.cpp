/*
 * Finds where an item comes to rest on a holder and brings it there. The x is settled first,
 * within the surface, and then the height is read from the outline at that x; _HitRock turns the
 * point into the holder's space for DropAnim_Nomal. SortingGoods takes such a local point too, so
 * that an item in a holder is sorted by where it will rest and not by where it is now.
 */
#include "foundation/core/MyConst.h"
#include "foundation/tools/MyHelper.h"
#include "platform/render/SortingGroup.h"
#include "play/bodyparts/CharaInterfaces.h"
#include "play/drop/HitSth.h"

namespace dewdrop {

namespace {

/// Keeps an item off the very end of a surface, where an outline has no height.
constexpr float kEndMargin = 0.01f;
/// A character rests on its hips and not on its feet.
constexpr float kSeatDepth = 0.6f;

constexpr float kSlideSeconds = 0.2f;
/// An item that has less far to fall hops up to this height instead.
constexpr float kHopHeight = 0.5f;
constexpr float kHopUpSeconds = 0.2f;
constexpr float kHopDownSeconds = 0.15f;
/// A short fall is drawn out, up to `kLongestDrift`, rather than go sideways faster than this.
constexpr float kDriftSpeed = 5;
constexpr float kLongestDrift = 0.5f;

constexpr int kHeldOrder = 1000;
constexpr float kOrdersPerUnit = 100;
constexpr float kUnitsPerDepth = 30;

// The two points must differ in x, or this divides by zero. Between (0, 1) and (4, 3), an x of 1
// is a quarter of the way and gives a height of 1.5.
float HeightOnLine(Vec2 a, Vec2 b, float x)
{
    return Lerp(a.y, b.y, (x - a.x) / (b.x - a.x));
}

float HalfWidthAtRest(Ref<Goods> item)
{
    const Ref<IChara> character = item.As<IChara>();
    return (character ? character->LayoutWidth() : item->Bounds().Size().x / MyConst::dragScale) /
           2;
}

float RestingX(Ref<Goods> item, Vec2 dropPos, const MyTitle& holder,
               const std::vector<Vec2>& points)
{
    const auto [leftmost, rightmost] = std::ranges::minmax(points, {}, [](Vec2 p) { return p.x; });
    float minX = leftmost.x;
    float maxX = rightmost.x;
    if (holder.getXType == InVesselXType::nearby)
        MyHelper::FindMinMaxX(MyHelper::pintoToPolygonMinDist(dropPos, points), points, minX, maxX);

    const float halfWidth = holder.ObjInVessel ? HalfWidthAtRest(item) : 0;
    // An item wider than the surface is centred. On a surface from 0 to 4, a half width of 0.5
    // keeps x between 0.51 and 3.5, so a drop at 5 rests at 3.5; a half width of 2.5 gives 2.
    if (maxX - minX < 2 * halfWidth)
        return (minX + maxX) / 2;
    return Clamp(dropPos.x, minX + kEndMargin + halfWidth, maxX - halfWidth);
}

Vec2 RestingPoint(Ref<Goods> item, Vec2 dropPos, const MyTitle& holder)
{
    const std::vector<Vec2> points = holder.SurfacePoints();
    if (points.size() < 2)
        return points.empty() ? Vec2(holder.object().Position()) : points[0];

    Vec2 rest(RestingX(item, dropPos, holder, points), dropPos.y);
    if (points.size() > 2) {
        HitSth::GreaterThan2Point(rest, holder, rest.y);
    } else if (points[0].x != points[1].x) {
        rest.y = HeightOnLine(points[0], points[1], rest.x);
    } else {
        Log("确定Y的俩X太近了"); // the two points lie above each other
        rest.y =
            Clamp(rest.y, std::min(points[0].y, points[1].y), std::max(points[0].y, points[1].y));
    }
    return rest;
}

} // namespace

Vec3 HitSth::_HitRock(Ref<Goods> item, Vec3 dropPos, Ref<Vessel> holder)
{
    // The move runs in the space of the item's parent, so the item has to be a child of the holder
    // by now.
    Vec3 rest(holder->object().WorldToLocal(RestingPoint(item, dropPos, *holder)),
              item->object().LocalPosition().z);
    if (holder->Mytitle == _MyTitleEnum::chair && item.As<IChara>())
        rest.y -= kSeatDepth;
    if (holder->putInEase)
        DropAnim_Nomal(item, rest, holder);
    return rest;
}

Vec3 HitSth::_HitRock(Ref<Goods> item, Ref<Vessel> holder)
{
    return _HitRock(item, item->object().Position(), holder);
}

bool HitSth::GreaterThan2Point(Vec2 dragPos, const MyTitle& holder, float& yGround)
{
    const std::vector<Vec2> points = holder.SurfacePoints();
    bool isUp = false;
    Vec2 top{0};
    MyHelper::IsInPolygon(dragPos, points, isUp, top);
    if (isUp) {
        yGround = top.y == -MyHelper::kFar ? dragPos.y : top.y;
        return true;
    }

    yGround = dragPos.y;
    // The first segment whose end reaches x decides, and it can only raise the result: with (0, 0)
    // and (2, 1), a point at (1, 0.2) gets the height 0.5. Upright segments are skipped, as
    // HeightOnLine cannot handle them.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (dragPos.x <= points[i].x && points[i - 1].x != points[i].x) {
            yGround = std::max(yGround, HeightOnLine(points[i - 1], points[i], dragPos.x));
            break;
        }
    }
    return false;
}

float HitSth::FallSeconds(float height)
{
    return 0.5f * std::sqrt(height);
}

void HitSth::DropAnim_Nomal(Ref<Goods> item, Vec3 endLocalPos, Ref<Vessel> holder,
                            CallBack<> onMoveComplete)
{
    item->moveY_Tween.Kill();
    item->moveX_Tween.Kill();
    const auto settled = [item, holder] {
        if (holder)
            holder->onChildAddedFin(item);
    };
    // An empty putInEase differs from OutBounce too, so such a holder gets a slide with OutQuad.
    // The fall and the hop are for a bouncing holder or none.
    if (holder && holder->putInEase != Ease::OutBounce) {
        item->LocalMoveTo(endLocalPos, kSlideSeconds)
            .SetEase(holder->putInEase.value_or(Ease::OutQuad))
            .OnComplete(item, settled);
        return;
    }

    const Vec2 way = item->object().LocalPosition() - endLocalPos;
    float seconds = kHopUpSeconds;
    if (way.y > kHopHeight) {
        // A fall of 0.64 takes 0.4 s by itself. With 4 units to cover sideways it would want 0.8
        // s, which is capped, so it lasts 0.5 s.
        seconds =
            std::max(FallSeconds(way.y), std::min(std::abs(way.x) / kDriftSpeed, kLongestDrift));
        item->moveY_Tween =
            Tween::LocalMoveY(item, endLocalPos.y, seconds).SetEase(Ease::OutBounce);
        item->FallDown(kLandingShare * seconds);
    } else {
        const Tween up = Tween::LocalMoveY(item, endLocalPos.y + kHopHeight, kHopUpSeconds);
        const Tween down = Tween::LocalMoveY(item, endLocalPos.y, kHopDownSeconds);
        item->moveY_Tween = Tween::Sequence(item)
                                .Append(up.SetEase(Ease::InOutSine))
                                .Append(down.SetEase(Ease::InCubic));
    }
    item->moveY_Tween.OnComplete(item, [settled, then = std::move(onMoveComplete)] {
        settled();
        then();
    });
    // A hop takes 0.35 s but `seconds` is then 0.2, so the item is over its place at the top and
    // comes straight down. The sideways move thus never outlasts the vertical one, whose end
    // reports the arrival.
    item->moveX_Tween = Tween::LocalMoveX(item, endLocalPos.x, seconds);
}

void HitSth::SortingGoods(Ref<Vessel> holder, Vec3 endLocalPos, Ref<ISortingOrder> item)
{
    Object& placed = item.As<Component>()->object();
    const auto setWorldZ = [&](float z) { placed.SetPosition(Vec3(Vec2(placed.Position()), z)); };
    if (!holder)
        return setWorldZ(placed.Position().y);

    const float groundZ = endLocalPos.y + holder->object().Position().y;
    if (!holder->GetInParent<SortingGroup>())
        return setWorldZ(groundZ);

    // Lower items come out in front: a height of 0.5 gives the order 950, and -0.5 gives 1050.
    item->SetThisSortingOrder(kHeldOrder + static_cast<int>(-kOrdersPerUnit * endLocalPos.y));
    const InVesselZBaseType rule = holder->zBaseType;
    if (rule == InVesselZBaseType::posY)
        return setWorldZ(groundZ);

    // child0Z goes by the first child's depth alone and baseThisZ by the height alone; otherwise
    // the two are added. A height of 3 counts for 0.1.
    float z = rule == InVesselZBaseType::child0Z ? 0 : endLocalPos.y / kUnitsPerDepth;
    if (const Ref<Object> first = holder->object().Child(0);
        first && rule != InVesselZBaseType::baseThisZ)
        z += first->LocalPosition().z;
    placed.SetLocalPosition(Vec3(Vec2(placed.LocalPosition()), z));
}

} // namespace dewdrop
