#pragma once

#include "play/touch/TouchItem.h"

namespace dewdrop {

/// A button in the world: a collider that is clicked when a finger lifts near where it pressed.
class MyCollButton : public Component {
public:
    DEW_COMPONENT(Component, canClick, ignoreUI, clickPlaySound, canClickDis)

    /// An override must call this, or the button is never clicked.
    void Begin() override;
    void Teardown() override;

    virtual void MouseDown() {}
    virtual void MouseUp() { DecMouseClick(); }
    /// Decides whether the press that has just ended was a click.
    virtual void DecMouseClick();
    virtual bool CanClick() const { return canClick; }
    /// Whether UI keeps a touch that begins at `mouseDownPos` from this button.
    virtual bool IsHitUI() const;

    int FingerID = kNoFinger;
    bool canClick = true;
    bool ignoreUI = false;
    bool clickPlaySound = true;
    /// How far the finger may stray, in world units and in hundreds of screen pixels.
    float canClickDis = 0.3f;

    Event<> OnPressDown;
    Event<> OnPressUp;
    Event<> OnPressClick;

    Vec3 clickPos_W{0};
    Vec2 mouseDownPos_W{0};
    Vec2 mouseUpPos_W{0};
    Vec2 mouseDownPos{0};
    Vec2 mouseUpPos{0};
};

} // namespace dewdrop
