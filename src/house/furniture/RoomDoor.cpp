/*
 * Runs the sliding door to the backyard: its lock, its two leaves and the way through to the
 * target scene. A tap on the closed door slides it open and a tap on the open one loads the scene,
 * while a fairy dropped in has its saved record rewritten before the same load. The saved unlock
 * flag decides whether the lock shows and whether the collider reacts. A tap that goes through
 * also turns the vessel off, and the next finished load of the door's own scene turns it on again
 * and closes the leaves.
 */
#include "house/furniture/RoomDoor.h"

#include "fairies/pet/Fairy.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/ObjectPool.h"
#include "house/rooms/CombinRoomBase.h"
#include "platform/physics/Collider.h"
#include "play/touch/InputLock.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr Vec3 kLockOffset{0, 2.23f, 0};

} // namespace

DEW_REGISTER(RoomDoor)
DEW_REGISTER(Door2Backyard)

void RoomDoor::Prepare()
{
    Base::Prepare();
    standPoint = Find("standPoint");
}

void Door2Backyard::Begin()
{
    Base::Begin();
    doorLeft = Find("left");
    doorRight = Find("right");
    locker = Find("locker");
    // Where the leaves stand at the start counts as closed, so both positions are read before
    // anything can slide them.
    doorLeftDefaultX = doorLeft->LocalPosition().x;
    doorRightDefaultX = doorRight->LocalPosition().x;
    nowSceneType = MyGlobal::Instance().ActiveScene_Enum;
    ShowLock();

    mcollBtn->OnPressClick.Add(this, &Door2Backyard::OnTap);
    onChildAdded.Add(this, &Door2Backyard::OnChildAdded);
    MyEvent::Instance().LoadSceneDone.Add(this, &Door2Backyard::OnLoadSceneDone);
}

void Door2Backyard::ShowLock()
{
    const bool unlocked = SavedRecord().isUnlockYardDoor;
    locker->SetActive(!unlocked);
    this_Coll2D()->SetEnabled(unlocked);
}

void Door2Backyard::UnlockDoor()
{
    AudioManager::Instance().PlaySound(SoundType::unlockDoor);
    // ShowLock reads this flag back, so it has to be set before that call.
    SavedRecord().isUnlockYardDoor = true;
    SaveReadInfo::Instance().CreateJson();
    ShowLock();
    ObjectPool::Instance().CreateObject(MyGlobal::UnlockStarEffect(),
                                        object().Position() + kLockOffset);
}

void Door2Backyard::OnLoadSceneDone(SceneNameType sceneType)
{
    // The event names the scene that was loaded; any other than the one noted in Begin leaves the
    // door as it is.
    if (sceneType != nowSceneType)
        return;
    isReayEnter = false;
    OpenCloseDoor(false);
    SetVesselCanUse(true);
}

void Door2Backyard::OnTap()
{
    if (!doorOpened)
        return OpenCloseDoor(true);
    GoThrough();
    SetVesselCanUse(false);
}

void Door2Backyard::OpenCloseDoor(bool isOpen)
{
    // Taps are refused while the leaves open and accepted again when the slide ends, so a quick
    // double tap can't open the door and go through at once. On closing, doorOpened turns false
    // only at the end of the slide.
    mcollBtn->canClick = !isOpen;
    if (!isOpen) {
        return SlideLeaves(doorLeftDefaultX, doorRightDefaultX, Ease::InExpo,
                           {this, [this] { doorOpened = false; }});
    }
    auto& audio = AudioManager::Instance();
    audio.StopSound(audioId);
    audioId = audio.PlaySound(SoundType::openDoor);
    doorOpened = true;
    SlideLeaves(doorLeftPosX, doorRightPosX, Ease::OutExpo,
                {this, [this] { mcollBtn->canClick = true; }});
}

void Door2Backyard::SlideLeaves(float leftX, float rightX, Ease ease, CallBack<> then)
{
    Tween::KillAll(doorLeft);
    Tween::KillAll(doorRight);
    Tween::LocalMoveX(doorLeft, leftX, kSlideSeconds).SetEase(ease);
    // Both leaves take the same time, so the callback on the right one marks the end for the pair.
    Tween::LocalMoveX(doorRight, rightX, kSlideSeconds).SetEase(ease).OnComplete(std::move(then));
}

void Door2Backyard::ReadyPut(bool isEnter, float /*duration*/, Ease /*ease*/)
{
    isReayEnter = isEnter;
    if (childGoodss().empty())
        OpenCloseDoor(isEnter);
}

void Door2Backyard::OnChildAdded(Ref<Goods> /*inGoods*/)
{
    // Input locked here comes back in OnRemoveFairy, so whatever enters the door must also leave
    // it again.
    if (const auto room = CombinRoomBase::Current())
        room->ForceUpAllFinger();
    LockInput();
}

void Door2Backyard::OnRemoveFairy(Ref<Goods> /*outGoods*/)
{
    // Here, so that input also comes back when a room switch takes the fairy out on its way in.
    UnlockInput();
}

void Door2Backyard::DoInteraction(Ref<Fairy> tarFairy)
{
    // The dropped fairy is recorded as being in the target scene and coming by this door. Fairies
    // of other types already recorded there lose their door name, so they are no longer tied to a
    // door.
    for (OwnedFairyDetail& detail : SavedRecord().ownedFairys) {
        if (detail.fairyType == tarFairy->fairyType) {
            detail.throughDoorName = Name();
            detail.parSceneType = targetSceneName;
        } else if (detail.parSceneType == targetSceneName) {
            detail.throughDoorName.reset();
        }
    }
    tarFairy->OutVessel(true);
    tarFairy->KillTweens();
    CombinRoomBase::DeleFairy(tarFairy);
    GoThrough();
}

void Door2Backyard::GoThrough() const
{
    DontDestory::Instance().LoadSceneFakeAsync(targetSceneName, isEnterRoom);
}

} // namespace dewdrop
