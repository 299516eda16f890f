#pragma once

#include "foundation/core/SceneSingleton.h"
#include "play/touch/MyCollButton.h"
#include "play/touch/TouchItem.h"

namespace dewdrop {

struct Touch;

/// The touch dispatcher. It gives each finger to at most one button and one item, moves the item,
/// and passes on to the camera pan every finger that no movable item takes.
class TouchFrame final : public SceneSingleton<TouchFrame> {
public:
    DEW_COMPONENT(Component, allTouchCanUse, justMoveCam)

    void Tick() override;

    /// Hands a finger that is down to an item, silently. An item given a finger that has already
    /// left is picked up and put down at once.
    void AddTouchItem_Down(Ref<TouchItem> item, int fingerID);
    /// Takes its finger away from an item, which is put down without a click.
    void RemoveTouchItem_Up(Ref<TouchItem> item);
    /// Passes a spawner's finger on to what it has made. False when the spawner has lost it.
    bool HandOver(Ref<TouchItem> spawner, Ref<TouchItem> item);
    /// Puts every held item down, and frees the buttons without their events.
    void ForceUpAllFinger();

    void SetAllTouchCanUse(bool canUse) { allTouchCanUse = canUse; }
    void SetJustMoveCam(bool only) { justMoveCam = only; }

    // In screen pixels. Beyond the two areas' borders a carried item scrolls the view.
    static float centerX_S();
    static float left_Area_S() { return 0.25f * centerX_S(); }
    static float right_Area_S() { return 1.75f * centerX_S(); }

    /// The number of fingers that hold an item.
    int fingerCount = 0;
    /// Switching this off releases nothing: call `ForceUpAllFinger` for that.
    bool allTouchCanUse = true;
    /// New touches only pan.
    bool justMoveCam = false;

private:
    void Dispatch();
    void StartTouch(const Touch& touch);
    void Press(MyCollButton& button, const Touch& touch, Vec2 world);
    void Follow(const Touch& touch);
    void ReleaseButtons(const Touch& touch);
    void ReleaseItem(int fingerID);
    static void Acknowledge(TouchItem& item);

    std::vector<Ref<TouchItem>> pressedTouchItems;
    std::vector<Ref<MyCollButton>> pressedCollBtn;
};

/// The world point under a screen point.
Vec2 TouchToWorld(Vec2 screen);

} // namespace dewdrop
