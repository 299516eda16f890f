#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

/// What a set of fingers did together in this frame, in screen pixels.
struct Gesture {
    Vec2 center{0};
    Vec2 drag{0};    ///< How far the centre moved.
    float pinch = 1; ///< Their spread now over their spread a frame ago. The wheel pinches too.
};

/// Says which fingers make a gesture.
struct FingerFilter {
    int requiredFingerCount = 0; ///< 0 admits any number.
    DEW_RECORD(requiredFingerCount)

    Gesture Read() const;
};

/// What the gesture components share: a finger filter, and a move that may lag behind the fingers.
class GestureMover : public Component {
public:
    DEW_COMPONENT(Component, use, sensitivity, damping)

    void Deactivate() override { remaining = Vec2(0); }

    FingerFilter use;
    float sensitivity = 1;
    float damping = -1; ///< How quickly a move is caught up with; below 0, at once.

protected:
    /// A screen point in the space of the object's local position.
    Vec2 ToParentSpace(Vec2 screenPoint) const;
    /// Adds `offset` to the move that is still to be made, and makes this frame's share of it.
    void Glide(Vec2 offset);

private:
    Vec2 remaining{0};
};

/// Scales its object with a pinch.
class PinchScale : public GestureMover {
public:
    DEW_COMPONENT(GestureMover, relative)

    void Tick() override;

    bool relative = true; ///< Keeps what is between the fingers there.

protected:
    /// The uniform scale to take when the pinch asks for `wanted`.
    virtual float LimitScale(float wanted) const { return wanted; }
};

/// Moves its object with a drag anywhere on the screen.
class DragTranslate : public GestureMover {
public:
    DEW_COMPONENT(GestureMover, confine)

    void Tick() override;
    void LateTick() override;

    /// For a UI rectangle in another: keeps it covering its parent, or inside it while smaller.
    bool confine = true;
};

} // namespace dewdrop
