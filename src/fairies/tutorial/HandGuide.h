#pragma once

#include "platform/tween/Tween.h"

namespace dewdrop {

class HintHand;

/// Keeps the tutorial's hand truthful, whatever the child does meanwhile. The fingertip stays on
/// its target, which is brought into view and in front of its neighbours. While the target cannot
/// be touched the hand hides, or shows how to close the panel that is in the way.
class HandGuide final : public Component {
public:
    DEW_COMPONENT(Component, hintHand)

    /// A point that moves with an object.
    struct Spot {
        Ref<Object> object;
        Vec2 offset{0};

        /// The middle of a collider that stands on its object.
        static Spot Above(ObjectOf standing);
        Vec2 Position() const { return Vec2(object->Position()) + offset; }
    };

    /// Shows a tap, over and over.
    void StartClickHint(Spot spot);
    /// Shows a drag, over and over.
    void StartDragHint(Spot from, Spot to);
    void PutAway();

    /// Glides the camera as near to `x` as the room allows.
    Tween GlideCameraTo(float x);
    /// The camera is gliding, or a carried thing may be scrolling it.
    bool IsViewMoving() const;
    /// The x nearest to `x` at which a thing can be carried without scrolling the view.
    static float IntoView(float x);

    void LateTick() override;

private:
    Routine ShowDrag(Spot to);
    void EndDragHint();
    bool ClearTheView();
    void SendBack();
    std::optional<Vec2> Fingertip();

    Ref<HintHand> hintHand;
    Spot target;
    /// Where a drag that is shown ends.
    Spot dragEnd;
    /// From the target to the fingertip, while a drag is shown.
    Vec2 dragged{0};
    bool isBetweenDrags = false;
    RoutineHandle dragHintCoro;
    Tween hintHandMoveTween;
    Tween cameraGlide;
};

} // namespace dewdrop
