/*
 * Reads the touches each tick and routes them to world buttons, touch items and the camera. A
 * touch that begins may press one button and take one item; later phases find their targets by
 * `FingerID`. The pressed lists hold what is under a finger, and `fingerCount` follows the items
 * taken by touch. Handlers may destroy things or change the lists, so loops that raise events run
 * over copies and test references again.
 */
#include "play/touch/TouchFrame.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/SceneProperty.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "play/camera/MoveCam.h"

namespace dewdrop {

DEW_REGISTER(TouchFrame)

Vec2 TouchToWorld(Vec2 screen)
{
    const Ref<Camera> camera = SceneProperty::Instance().MainCam();
    // Without a camera the result is still in screen pixels.
    return camera ? camera->ScreenToWorld(screen) : screen;
}

float TouchFrame::centerX_S()
{
    // Drops the half pixel: a width of 1125 gives 562.
    const int wholePixels = ScreenSize().x / 2;
    return static_cast<float>(wholePixels);
}

void TouchFrame::Tick()
{
    // An item that was destroyed in a finger's hold has no release to count it off.
    fingerCount -= static_cast<int>(std::erase(pressedTouchItems, nullptr));
    std::erase(pressedCollBtn, nullptr);

    if (allTouchCanUse)
        Dispatch();
    else
        fingerCount = 0;
    // Items added by AddTouchItem_Down are not counted in, yet ReleaseItem counts them off, which
    // can take the count to -1.
    fingerCount = std::max(fingerCount, 0);
}

void TouchFrame::Dispatch()
{
    const std::vector<Touch> touches = Input::Current().Touches();
    // No touches while items are still counted means that a release was missed.
    if (touches.empty() && fingerCount > 0)
        ForceUpAllFinger();

    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            StartTouch(touch);
            continue;
        }
        // Runs before the release too, so the click test sees the finger's last position.
        Follow(touch);
        if (touch.phase == TouchPhase::Ended) {
            ReleaseButtons(touch);
            ReleaseItem(touch.fingerId);
            MoveCam::Instance().TouchUp(touch);
        }
    }
}

void TouchFrame::StartTouch(const Touch& touch)
{
    if (justMoveCam)
        return MoveCam::Instance().TouchDown(touch);

    const Vec2 world = TouchToWorld(touch.position);
    bool metButton = false;
    Ref<TouchItem> taken;
    for (const RayHit& hit : Physics::AtPoint(world)) {
        if (!hit.collider)
            continue;
        const Ref<TouchItem> item = hit.collider->Get<TouchItem>();
        const Ref<MyCollButton> button = hit.collider->Get<MyCollButton>();
        if (!metButton && button && button->IsLive() && button->CanClick()) {
            metButton = true;
            Press(*button, touch, world);
        }
        // An item already held stays with its first finger.
        if (!item || item->FingerID >= 0)
            continue;
        item->touchPos = touch.position;
        item->hitUI = item->IsHitUI();
        if (!item->hitUI && item->CanTouch()) {
            taken = item;
            break;
        }
    }

    const bool keepsFinger = taken && taken->canMove;
    if (taken) {
        taken->FingerID = touch.fingerId;
        taken->startTouchPos_W = taken->touchPos_W = Vec3(world, taken->object().Position().z);
        std::erase(pressedTouchItems, taken);
        pressedTouchItems.push_back(taken);
        ++fingerCount;
        // When a button lies under the same finger, the pick-up waits until Follow sees the finger
        // move; a tap then works the button without lifting the item.
        if (!metButton)
            Acknowledge(*taken);
    }
    // The camera gets the touch unless a movable item took it.
    if (!keepsFinger)
        MoveCam::Instance().TouchDown(touch);
}

void TouchFrame::Press(MyCollButton& button, const Touch& touch, Vec2 world)
{
    button.mouseDownPos = touch.position;
    if (button.IsHitUI())
        return;
    button.mouseDownPos_W = world;
    button.FingerID = touch.fingerId;
    // Avoids a second entry when an earlier press was not released.
    std::erase(pressedCollBtn, &button);
    pressedCollBtn.emplace_back(button);
    button.OnPressDown();
}

void TouchFrame::Acknowledge(TouchItem& item)
{
    item.touchOn = true;
    if (item.touchDownSoundType == SoundType::click1)
        DontDestory::PlayClickSound();
    else
        AudioManager::Instance().PlaySound(item.touchDownSoundType);
    item.MyOnTouchDown();
}

void TouchFrame::Follow(const Touch& touch)
{
    const Vec2 world = TouchToWorld(touch.position);
    for (const Ref<TouchItem>& item : std::vector(pressedTouchItems)) {
        if (!item || item->FingerID != touch.fingerId)
            continue;
        item->touchPos = touch.position;
        item->touchPos_W = Vec3(world, item->object().Position().z);
        if (item->hitUI)
            return;
        if (item->touchOn) {
            if (item->canMove)
                item->DragMove();
            // DragMove may have destroyed the item.
            if (item)
                item->OnTouchDrag();
            return;
        }
        if (!item->FingerMoved())
            return;
        Acknowledge(*item);
    }
}

void TouchFrame::ReleaseButtons(const Touch& touch)
{
    for (const Ref<MyCollButton>& button : std::vector(pressedCollBtn)) {
        if (!button || button->FingerID != touch.fingerId)
            continue;
        // The button is let go and its release position stored before the event, because OnPressUp
        // decides the click from those values.
        std::erase(pressedCollBtn, button);
        button->mouseUpPos = touch.position;
        button->mouseUpPos_W = TouchToWorld(touch.position);
        button->FingerID = kNoFinger;
        button->OnPressUp();
    }
}

void TouchFrame::ReleaseItem(int fingerID)
{
    for (const Ref<TouchItem>& item : std::vector(pressedTouchItems)) {
        if (!item || item->FingerID != fingerID)
            continue;
        --fingerCount;
        std::erase(pressedTouchItems, item);
        item->FingerID = kNoFinger;
        // Cleared before the event, so listeners see the item as released. An item that was never
        // acknowledged gets no touch-up, but can still be clicked.
        if (std::exchange(item->touchOn, false)) {
            item->MyOnTouchUp();
            if (item && item->hitUI && !item->ignoreUI)
                continue;
        }
        if (item && !item->FingerMoved())
            item->MyOnTouchClick();
        return;
    }
}

void TouchFrame::AddTouchItem_Down(Ref<TouchItem> item, int fingerID)
{
    if (!item || std::ranges::count(pressedTouchItems, item) > 0)
        return;
    const std::optional<Touch> touch = Input::Current().FindTouch(fingerID);
    item->FingerID = fingerID;
    item->hitUI = false;
    pressedTouchItems.push_back(item);
    if (touch) {
        item->startTouchPos_W = item->touchPos_W =
            Vec3(TouchToWorld(touch->position), item->object().Position().z);
    }
    item->touchOn = true;
    item->MyOnTouchDown();
    // The finger has already lifted, so no release will follow; the item is put down at once.
    if (!touch)
        RemoveTouchItem_Up(item);
}

void TouchFrame::RemoveTouchItem_Up(Ref<TouchItem> item)
{
    // A repeated call finds nothing to erase and raises no second touch-up.
    if (!item || std::erase(pressedTouchItems, item) == 0)
        return;
    item->touchOn = false;
    item->FingerID = kNoFinger;
    item->MyOnTouchUp();
}

bool TouchFrame::HandOver(Ref<TouchItem> spawner, Ref<TouchItem> item)
{
    if (spawner->FingerID < 0)
        return false;
    // The new item is added while the spawner still has its finger, which the removal clears.
    // `fingerCount` stays as it is: the spawner's count now stands for the item.
    AddTouchItem_Down(item, spawner->FingerID);
    RemoveTouchItem_Up(spawner);
    return true;
}

void TouchFrame::ForceUpAllFinger()
{
    fingerCount = 0;
    // Buttons lose their finger without OnPressUp, so a forced release is not a click. Items do
    // get their touch-up, and are dropped.
    for (const Ref<MyCollButton>& button : std::exchange(pressedCollBtn, {})) {
        if (button)
            button->FingerID = kNoFinger;
    }
    for (const Ref<TouchItem>& item : std::vector(pressedTouchItems)) {
        if (item && item->FingerID >= 0)
            RemoveTouchItem_Up(item);
        else
            std::erase(pressedTouchItems, item);
    }
    MoveCam::Instance().ForceTouchUp(true);
}

} // namespace dewdrop
