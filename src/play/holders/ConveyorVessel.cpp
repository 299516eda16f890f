/*
 * Moves an item onto the nearest stretch of the belt, then carries it from point to point.
 * HowDoInVessel finds the stretch, ChuanSong picks the first point to head for, and MoveToNext
 * calls itself at each arrival. When the index runs off either end, onMoveFinished is raised.
 */
#include "play/holders/ConveyorVessel.h"

#include "foundation/tools/MyHelper.h"
#include "play/drop/HitSth.h"

namespace dewdrop {

namespace {
constexpr float kBoardSeconds = 0.3f;
}

DEW_REGISTER(ConveyorVessel)

void ConveyorVessel::HowDoInVessel(Ref<Goods> item, Vec3 dropPos)
{
    const std::vector<Vec2> points = SurfacePoints();
    if (points.size() < 2)
        return Base::HowDoInVessel(item, dropPos);

    int later = 0;
    Vec2 nearest{0};
    for (int i = 1; i < std::ssize(points); ++i) {
        const Vec2 onBelt = MyHelper::pointToLineDist_Point(dropPos, points[i], points[i - 1]);
        // While later is 0, nearest holds no measured point yet and must not be compared.
        if (later == 0 || Distance(onBelt, dropPos) < Distance(nearest, dropPos)) {
            later = i;
            nearest = onBelt;
        }
    }
    const Vec3 target = Vec3(nearest, 0) - object().Position();
    HitSth::SortingGoods(this, target, item);
    item->LocalMoveTo(target, kBoardSeconds).OnComplete(this, [this, item, later] {
        ChuanSong(item, later);
    });
}

void ConveyorVessel::ChuanSong(Ref<Goods> item, int later)
{
    // Between points 1 and 2, later is 2: right heads for 2, left for 1.
    MoveToNext(item, direction == Direction::right ? later : later - 1);
}

void ConveyorVessel::MoveToNext(Ref<Goods> item, int index)
{
    Log("----------{}", index);
    const Vec3 target = object().Child(index)->LocalPosition();
    // Keeps the pace even between unequal points: 3 units at speed 1.5 take 2 seconds.
    const float seconds = Distance(item->object().LocalPosition(), target) / speed;
    item->LocalMoveTo(target, seconds).SetEase(Ease::Linear).OnComplete(this, [this, item, index] {
        const int next = index + (direction == Direction::right ? 1 : -1);
        if (next >= 0 && next < pointCount)
            return MoveToNext(item, next);
        Log("{}", item->Name());
        onMoveFinished(item);
    });
    StepMoved(item, index);
}

} // namespace dewdrop
