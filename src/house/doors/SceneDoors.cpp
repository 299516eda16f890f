/*
 * Leads from room to room by tap or by drop. The tapped doors share DoorType, which holds the open
 * state while the door passes in its own pictures: Knock opens a shut door and reports an open
 * one, and only then does the caller change rooms. The drop door and the sign skip Knock and go at
 * once.
 */
#include "house/doors/SceneDoors.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/RoutineUtils.h"
#include "play/characters/Character.h"

namespace dewdrop {

namespace {

/// Long enough for the loading overlay to hide the character's leaving.
constexpr float kStepThroughSeconds = 0.5f;

void Show(Ref<Object> picture, bool shown)
{
    if (picture)
        picture->SetActive(shown);
}

void GoInto(SceneNameType room)
{
    DontDestory::Instance().LoadSceneFakeAsync(room, true);
}

} // namespace

DEW_REGISTER(DoorType)
DEW_REGISTER(DragInDoor)
DEW_REGISTER(BackDoor)
DEW_REGISTER(Main_OpenDoor)
DEW_REGISTER(Main_LoadScene)
DEW_REGISTER(Main_NextSceneName)

bool DoorType::Knock(const Pictures& pictures, SoundType openingSound)
{
    Show(pictures.open, true);
    // Sets the state and tests the old one in a single step. The first tap finds false, plays the
    // sound and returns false; the second finds true and lets the caller go through.
    if (std::exchange(isDoorOpen, true))
        return true;
    AudioManager::Instance().PlaySound(openingSound);
    Show(pictures.closed, false);
    return false;
}

void DoorType::ShutAfterRoomSwitches(const Pictures& pictures)
{
    const SceneNameType nowSceneName = MyGlobal::Instance().ActiveScene_Enum;
    // The pictures and the room are captured by value, since callers pass a temporary Pictures
    // that is gone when the event fires.
    MyEvent::Instance().LoadSceneDone.Add(this, [=, this](SceneNameType room) {
        // Reset on every switch, but the pictures change only when the door's own room is the one
        // that loaded.
        isDoorOpen = defaultIsOpen;
        if (room != nowSceneName)
            return;
        Show(pictures.open, false);
        Show(pictures.closed, true);
    });
}

DragInDoor::DragInDoor()
{
    Mytitle = _MyTitleEnum::door;
    putInEase.reset();
    onlyInclude = true;
}

void DragInDoor::Begin()
{
    onChildAdded.Add(this, &DragInDoor::LetThrough);
}

void DragInDoor::LetThrough(Ref<Goods> item)
{
    const Ref<Character> character = item.As<Character>();
    if (!character)
        return;
    character->isThroughDoor = true;
    // The door needs a DoorType on the same object; the result is used without a check.
    GoInto(Get<DoorType>()->nextSceneNameType);
    // Runs after the room change has been requested, so the character stays in view for the first
    // half second.
    RoutineUtils::ThisDelayCall(this, kStepThroughSeconds,
                                [character] { character->PutInBanShi(); });
}

void BackDoor::Begin()
{
    doorType = Get<DoorType>();
    doorType->ShutAfterRoomSwitches({openDoor, closeDoor});
    Get<MyCollButton>()->OnPressClick.Add(this, [this] {
        if (doorType->Knock({openDoor, closeDoor}, SoundType::openDoor))
            GoBack();
    });
}

void Main_OpenDoor::Begin()
{
    Base::Begin();
    doorType = Get<DoorType>();
    doorType->ShutAfterRoomSwitches({openDoor, closeDoor});
    OnPressClick.Add(this, &Main_OpenDoor::DoorClick);
}

void Main_OpenDoor::DoorClick()
{
    if (doorType->Knock({openDoor, closeDoor}, openDoor_Sound))
        GoInto(doorType->nextSceneNameType);
}

void Main_LoadScene::Begin()
{
    MyOnTouchClick.Add(this, [this] { GoInto(targetSceneName); });
}

} // namespace dewdrop
