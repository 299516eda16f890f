/*
 * Keeps a held item under its finger: the drag adds the stored offset to the finger's world
 * position, and the item's edge scroll, where it has one, then reacts to the new place.
 */
#include "play/touch/TouchItem.h"

#include "foundation/rooms/DontDestory.h"
#include "platform/physics/Collider.h"
#include "play/camera/DragMoveCam.h"

namespace dewdrop {

namespace {
constexpr float kStillDistance = 0.00001f;
}

DEW_REGISTER(TouchItem)
DEW_REGISTER(FingerItem)

void TouchItem::DragMove()
{
    SetPosition(touchPos_W + offset);
    if (const auto edgeScroll = DragMoveCam())
        edgeScroll->MouseDrag();
}

void TouchItem::SetPosition(Vec3 world)
{
    // The depth passed in is dropped, so the item lands on `kFollowZ` whatever z the sum in
    // `DragMove` has.
    object().SetPosition(Vec3(world.x, world.y, kFollowZ));
}

bool TouchItem::IsHitUI() const
{
    return !ignoreUI && DontDestory::IsPointerHitUI(touchPos);
}

Ref<Collider> TouchItem::this_Coll2D() const
{
    // Looked up on first use and then kept; while none is found, a later call looks again.
    if (!collider)
        collider = Get<Collider>();
    return collider;
}

Ref<DragMoveCam> TouchItem::DragMoveCam() const
{
    return Get<dewdrop::DragMoveCam>();
}

void TouchItem::SetEdgeScroll(bool on) const
{
    if (const auto edgeScroll = DragMoveCam())
        edgeScroll->canMove = on;
}

bool TouchItem::FingerMoved() const
{
    return Distance(startTouchPos_W, touchPos_W) >= kStillDistance;
}

} // namespace dewdrop
