#pragma once

#include "foundation/rooms/BackScene.h"
#include "play/holders/Vessel.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

/// Where a door leads and whether it stands open. A door that is tapped opens at the first tap and
/// lets through at the second.
class DoorType final : public Component {
public:
    DEW_COMPONENT(Component, nextSceneNameType, isDoorOpen, defaultIsOpen)

    /// The door's two pictures; either may be missing.
    struct Pictures {
        Ref<Object> open, closed;
    };

    /// Opens the door. True when it was open already.
    bool Knock(const Pictures& pictures, SoundType openingSound);
    /// From now on every room switch resets the door, which looks shut when its room comes back.
    void ShutAfterRoomSwitches(const Pictures& pictures);

    SceneNameType nextSceneNameType = SceneNameType::None;
    bool isDoorOpen = false;
    bool defaultIsOpen = false;
};

/// A door that takes a character who is dropped into it to another room, and the game with it.
class DragInDoor final : public Vessel {
public:
    DEW_COMPONENT(Vessel)

    DragInDoor();
    void Begin() override;

private:
    void LetThrough(Ref<Goods> item);
};

/// A tap door that leads back out of the room.
class BackDoor final : public BackScene {
public:
    DEW_COMPONENT(BackScene, openDoor, closeDoor)

    void Begin() override;

private:
    Ref<Object> openDoor, closeDoor;
    Ref<DoorType> doorType;
};

/// A tap door that leads on into another room.
class Main_OpenDoor : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, openDoor, closeDoor, openDoor_Sound)

    void Begin() override;
    virtual void DoorClick();

private:
    Ref<Object> openDoor, closeDoor;
    SoundType openDoor_Sound = SoundType::none;
    Ref<DoorType> doorType;
};

/// A sign that leads to a room when it is tapped.
class Main_LoadScene final : public TouchItem {
public:
    DEW_COMPONENT(TouchItem, targetSceneName)

    void Begin() override;

private:
    SceneNameType targetSceneName = SceneNameType::None;
};

/// A note of a room's name, without behaviour.
class Main_NextSceneName final : public Component {
public:
    DEW_COMPONENT(Component, nextSceneName)

    SceneNameType nextSceneName = SceneNameType::None;
};

} // namespace dewdrop
