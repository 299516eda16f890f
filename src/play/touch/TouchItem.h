#pragma once

#include "foundation/audio/SoundType.h"
#include "platform/scene/Component.h"

namespace dewdrop {

class Collider;
class DragMoveCam;

inline constexpr int kNoFinger = -1;

/// Anything that a finger can take. `TouchFrame` gives it the finger and raises its events.
class TouchItem : public Component {
public:
    DEW_COMPONENT(Component, canTouch, canMove, ignoreUI, touchDownSoundType, offset)

    /// The depth of an item that follows a finger: in front of all that stands in a room.
    static constexpr float kFollowZ = -6;

    /// Follows the finger for one frame.
    virtual void DragMove();
    virtual void SetPosition(Vec3 world);
    /// Runs in every frame of an acknowledged press.
    virtual void OnTouchDrag() {}
    virtual void SetCanDrag(bool canDrag) { canTouch = canDrag; }
    virtual bool CanTouch() const { return canTouch; }
    /// Whether UI keeps a touch that begins at `touchPos` from this item.
    virtual bool IsHitUI() const;

    Ref<Collider> this_Coll2D() const;
    /// The item's edge scroll, if it has one.
    Ref<dewdrop::DragMoveCam> DragMoveCam() const;
    /// Lets the view scroll when the item nears a side of the screen.
    void SetEdgeScroll(bool on) const;
    /// Whether the finger has left the point at which the press began.
    bool FingerMoved() const;

    bool canTouch = true;
    int FingerID = kNoFinger;
    /// The item follows its finger, and keeps it from the camera pan.
    bool canMove = false;
    /// The press is acknowledged. One that is shared with a button waits for the finger to move.
    bool touchOn = false;
    bool ignoreUI = false;
    /// `click1` stands for any of the four clicks.
    SoundType touchDownSoundType = SoundType::click1;
    bool hitUI = false;

    Event<> MyOnTouchDown;
    /// At the release of a finger that never moved.
    Event<> MyOnTouchClick;
    Event<> MyOnTouchUp;

    /// From the finger to the item's origin.
    Vec3 offset{0};
    Vec3 startTouchPos_W{0};
    Vec3 touchPos_W{0};
    /// In screen pixels.
    Vec2 touchPos{0};

private:
    mutable Ref<Collider> collider;
};

/// Marks an object with a finger and its events. It has no behaviour of its own.
class FingerItem final : public Component {
public:
    DEW_COMPONENT(Component)

    int FingerID = kNoFinger;
    Event<> BeginEvent;
    Event<> EndedEvent;
    bool FingerLeave = false;
};

} // namespace dewdrop
