// How fairies come into a room, and what becomes of them when the child arrives or leaves.

#include "fairies/pet/Fairy.h"
#include "fairies/pet/FairyCtrl.h"
#include "foundation/core/MyEvent.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/SceneProperty.h"
#include "foundation/tools/RoutineUtils.h"
#include "house/furniture/RoomDoor.h"
#include "house/rooms/CombinRoomBase.h"
#include "house/rooms/RoomLitter.h"
#include "platform/navigation/NavMesh.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {
namespace {

constexpr float kDoorstepRadius = 5;
constexpr float kDoorOpenSeconds = 1;

bool IsTravelling(const OwnedFairyDetail& detail)
{
    // Both a missing name and an empty one mean that the fairy is not on her way through a door.
    return detail.throughDoorName && !detail.throughDoorName->empty();
}

/// Copies, since bringing a fairy in changes the record.
std::vector<OwnedFairyDetail> ResidentsOf(SceneNameType room)
{
    std::vector<OwnedFairyDetail> residents = SavedRecord().ownedFairys;
    std::erase_if(residents, [room](const auto& detail) { return detail.parSceneType != room; });
    return residents;
}

} // namespace

std::vector<Ref<Fairy>> CombinRoomBase::FairiesHere()
{
    std::vector<Ref<Fairy>> fairies = MyGlobal::Instance().nowActiveFairys();
    // Drops empty entries from the copy; the shared list keeps its own.
    std::erase(fairies, nullptr);
    return fairies;
}

Ref<Fairy> CombinRoomBase::FindFairyHere(FairyType fairyType)
{
    const std::vector<Ref<Fairy>> fairies = FairiesHere();
    const auto fairy = std::ranges::find(fairies, fairyType, &Fairy::fairyType);
    return fairy == fairies.end() ? nullptr : *fairy;
}

void CombinRoomBase::StopAllFairies()
{
    // All purposes end before any fairy is stopped, or its partner in a talk would start a new one.
    for (const Ref<Fairy>& fairy : FairiesHere())
        fairy->purposeType = FairyPurposeType::none;
    // Takes a new snapshot, since ending a purpose may already have changed the list.
    for (const Ref<Fairy>& fairy : FairiesHere())
        fairy->StopPurposeAndNav();
}

// Records the fairy before creating her, so the record names this room as her home even if the
// creation gives nothing. A fairy without a record gets one as a grown-up, which keeps
// InitRoomFairyAndFurn from taking her for an egg.
Ref<Fairy> CombinRoomBase::CreateFairy(FairyType fairyType, Ref<Object> parent, Vec3 pos)
{
    auto& global = MyGlobal::Instance();
    auto& record = SavedRecord();
    if (!record.FindFairy(fairyType))
        record.ownedFairys.push_back({.fairyType = fairyType, .isGrowUp = true});
    // Looked up again, because the push_back above can move the entries and leave an earlier
    // pointer dangling.
    record.FindFairy(fairyType)->parSceneType = global.ActiveScene_Enum;

    const auto fairy =
        FairyCtrl::CreatFairy(fairyType, parent ? parent : global.ActiveScene_Tf(), pos);
    // An empty result is not listed, and the caller has to check for it.
    if (fairy)
        global.nowActiveFairys().push_back(fairy);
    return fairy;
}

void CombinRoomBase::DeleFairy(Ref<Fairy> fairy)
{
    if (!fairy)
        return;
    // Unlisted first, so that the partner whom it leaves cannot choose it again.
    for (auto& [room, fairies] : MyGlobal::Instance().allFairyDic)
        std::erase(fairies, fairy);
    // She leaves her holder while she still exists, and before her purpose is stopped and her
    // object destroyed.
    if (fairy->parentVessel)
        fairy->OutVessel(true);
    fairy->StopPurposeAndNav();
    fairy->object().Destroy();
}

void CombinRoomBase::ForceUpAllFinger()
{
    // The flag is down just while the fingers are released, then goes back up for the fairies
    // present. Without the second loop, later drops would still be affected.
    for (const Ref<Fairy>& fairy : FairiesHere())
        fairy->isUpHitAllVessel = false;
    TouchFrame::Instance().ForceUpAllFinger();
    for (const Ref<Fairy>& fairy : FairiesHere())
        fairy->isUpHitAllVessel = true;
}

void CombinRoomBase::InitRoomFairyAndFurn(SceneNameType /*sceneType*/)
{
    // Unsubscribes on its first call, or the next load would create the residents a second time.
    MyEvent::Instance().LoadSceneDone.Remove(this, &CombinRoomBase::InitRoomFairyAndFurn);
    // Eggs go to the virtual hook and grown fairies to a random place. Travellers are left out
    // here and come in through their door in OnCloseLoading.
    for (const OwnedFairyDetail& detail : ResidentsOf(MyGlobal::Instance().ActiveScene_Enum)) {
        if (!detail.isGrowUp)
            InitCreatEgg(detail);
        else if (!IsTravelling(detail))
            CreateFairy(detail.fairyType, {}, RandomNavPos());
    }
}

void CombinRoomBase::OnCloseLoading(SceneNameType sceneType)
{
    if (sceneType != nowSceneType)
        return;
    for (const Ref<Fairy>& fairy : FairiesHere()) {
        // A held fairy is left alone, so that she does not walk off from whoever holds her.
        if (!fairy->IsHeld())
            fairy->GetNextAct(FairyPurposeType::walkAround);
    }
    // Both calls can move the camera. Travellers come second, so a door wins over new furniture,
    // as it does in OpeningCameraX.
    LookAtNewFurniture();
    LetTravellersIn();
    // Saved last, so that the cleared unlock flags and door names are in the record.
    SaveReadInfo::Instance().CreateJson();
}

void CombinRoomBase::LetTravellersIn()
{
    for (const OwnedFairyDetail& detail : ResidentsOf(nowSceneType)) {
        // The second test keeps a fairy who is already in the room from being created twice.
        if (!IsTravelling(detail) || FindFairyHere(detail.fairyType))
            continue;
        if (const Ref<RoomDoor> door = DoorOf(detail))
            LetInThrough(door, detail.fairyType);
    }
}

Ref<RoomDoor> CombinRoomBase::DoorOf(const OwnedFairyDetail& traveller) const
{
    const auto door = std::ranges::find_if(roomDoors, [&](const Ref<RoomDoor>& each) {
        return each->Name() == traveller.throughDoorName;
    });
    // An empty result leaves the traveller's record untouched, so she stays on her way.
    return door != roomDoors.end() ? *door : Ref<RoomDoor>();
}

std::optional<float> CombinRoomBase::OpeningCameraX() const
{
    // As the loading screen lifts, the camera goes to new furniture first, then to each door.
    std::optional<float> x;
    if (const FurnUnlockDetail* fresh = FreshUnlock())
        x = CameraXFor(*fresh);
    // Later finds overwrite x: with new furniture at 5 and travellers at doors at -8 and then 12,
    // the camera opens at 12.
    for (const OwnedFairyDetail& detail : ResidentsOf(nowSceneType)) {
        if (const Ref<RoomDoor> door = IsTravelling(detail) ? DoorOf(detail) : nullptr)
            x = door->standPoint->Position().x;
    }
    return x;
}

void CombinRoomBase::LetInThrough(Ref<RoomDoor> door, FairyType fairyType)
{
    const Vec2 doorstep = door->standPoint->Position();
    // Moves her to walkable ground within 5 units of the door, or leaves her on the doorstep
    // itself if there is none.
    const Vec2 place = NavMesh::SamplePosition(doorstep, kDoorstepRadius).value_or(doorstep);
    const Ref<Fairy> fairy = CreateFairy(fairyType, {}, {place, place.y});
    if (!fairy)
        return;
    // Cleared only after she has been created, so a failed attempt can be repeated at the next
    // arrival. If the name stayed, InitRoomFairyAndFurn would leave her out in a later run.
    SavedRecord().FindFairy(fairyType)->throughDoorName.reset();

    door->OpenCloseDoor(true);
    RoutineUtils::ThisDelayCall(this, kDoorOpenSeconds, [door] {
        // The door stays open if this flag is set when the second is over.
        if (!door->isReayEnter)
            door->OpenCloseDoor(false);
    });
    fairy->GetNextAct(FairyPurposeType::makePos);
    SceneProperty::Instance().SetCamPosX(doorstep.x);
}

void CombinRoomBase::OnStartLoading()
{
    // Whatever a finger still holds would otherwise be let go in the next room, and stay there.
    ForceUpAllFinger();
    for (const Ref<InterFurniture>& piece : MyGlobal::Instance().nowActiveFurnitures) {
        // Added before the fairies are taken out below, so that a removal reported there already
        // finds its handler.
        if (piece && !piece->childGoodss().empty())
            piece->onChildRemovedFin.Add(piece.get(), &InterFurniture::StopPurpos_outVessel);
    }
    for (const Ref<Fairy>& fairy : FairiesHere()) {
        // One who is already on her way to the floor would be stopped in mid-air.
        if (fairy->parentVessel)
            fairy->OutVessel(true);
    }
    // Comes after the holders are emptied, so that a fairy who has just been taken out is stopped
    // too.
    StopAllFairies();
    litter->StopDropping();
}

} // namespace dewdrop
