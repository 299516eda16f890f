#pragma once

#include "play/items/Toys.h"

namespace dewdrop {

class FishMoveRange;
class Port_FishMoveRange;

/// The two motions of a fish, of which one runs at a time.
class FishMotion {
public:
    /// Gives the seconds that the swim takes.
    float SwimTo(Object& fish, Vec3 local, float speed);
    /// Bobs on the spot. Gives the seconds for which the fish rests.
    float Rest(Object& fish, float bobHeight, Vec2 bobSecondsRange);
    void Stop() const;

private:
    Tween moveTween, idleTween;
};

/// A pond fish that can be picked up. Wherever it is let go, it swims home.
class FishMove : public Toys {
public:
    DEW_COMPONENT(Toys, fishMoveRange, swimSpeed)

    void Begin() override;
    void Activate() override { StartSwim(); }
    void Deactivate() override { StopSwim(); }
    void DragMove() override;
    void MouseUp() override;

    void StartSwim();
    void StopSwim();
    virtual Routine Swimming();
    virtual void SwimDirection(bool isRight);

private:
    void Catch();

    Ref<FishMoveRange> fishMoveRange;
    float swimSpeed = 2;

    FishMotion motion;
    /// The swim, or the pause that comes before it.
    RoutineHandle swimming;
    Vec3 lastTouchPos_W{0};
    bool mouseDown = false;
};

/// A fish behind glass, which only swims.
class Port_FishMove final : public Component {
public:
    DEW_COMPONENT(Component, fishMoveRange, swimSpeed, idleMoveY, idleDuration)

    void Activate() override { swimming = StartRoutine(Swimming()); }
    void Deactivate() override;

private:
    Routine Swimming();

    Ref<Port_FishMoveRange> fishMoveRange;
    /// The least and the greatest.
    Vec2 swimSpeed{1.5f, 2};
    float idleMoveY = 0.1f;
    Vec2 idleDuration{0.7f, 1.2f};

    FishMotion motion;
    RoutineHandle swimming;
};

} // namespace dewdrop
