#pragma once

#include "platform/physics/ColliderPointer.h"

namespace dewdrop {

/// A button in the world that works through the collider pointer hooks, and so goes on working
/// while the touch dispatcher is switched off.
class MyUIBtn : public Component, public ColliderPointerHandler {
public:
    DEW_COMPONENT(Component, canClick, ignoreUI, clickPlaySound, canClickDis)

    void Begin() override;
    void ColliderDown() override;
    void ColliderUp() override;

    bool canClick = true;
    bool ignoreUI = false;
    bool clickPlaySound = true;
    float canClickDis = 0.3f;

    Event<> OnPressDown;
    Event<> OnPressUp;
    Event<> OnPressClick;
    Vec3 clickPos_W{0};

private:
    bool IsUnderUI() const;

    Vec2 mouseDownPos{0};
};

} // namespace dewdrop
