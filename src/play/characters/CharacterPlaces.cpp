/*
 * Moves a character between the shelf, a room and the kept place that stands for it while the room
 * is hidden. PutBackBan fills a CharacterPoint, files it under the active scene and shelves the
 * character; EnterRoom later finds the point by name, and PutBackScene restores the place, pose
 * and holder from it. A character that went through a door takes ArriveThroughDoor instead.
 * PutInBanShi and LeaveShelf are opposites and switch the same state, while being on the shelf is
 * read from the parent and not stored.
 */
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "play/bodyparts/CharaHandVessel.h"
#include "play/characters/BanShi.h"
#include "play/characters/Character.h"
#include "play/characters/CharacterPoint.h"
#include "play/characters/FitScroll.h"

namespace dewdrop {

namespace {

/// The template of a kept place.
constexpr std::string_view characterPoint = "CharacterPoint";

void SetPose(Object& limb, float degrees)
{
    // A tween still running on the limb would turn it away from the restored angle.
    Tween::KillAll(limb);
    limb.SetLocalRotation(degrees);
}

} // namespace

bool Character::IsOnShelf() const
{
    // Only the direct parent counts, and a character without a parent is not on the shelf.
    return object().Parent() && object().Parent()->Get<FitScroll>();
}

void Character::PutInBanShi()
{
    // A door still lists the character that went through it.
    if (parentVessel)
        OutVessel(true);
    KillTweens();
    lArm_Hand->isHang = rArm_Hand->isHang = false;
    ignoreUI = true;
    canMove = false;
    isInMiniPlay = false;
    SetEdgeScroll(false);
    SetChildCanDrag(false);
    banshiChair->SetActive(true);
    // Adding it twice would make the row open a second gap for the same character.
    if (!IsOnShelf())
        BanShi::Instance().FitScroll()->AddCharacter(this);
    object().SetLocalRotation(0);
    object().SetLocalScale(startScale);
}

void Character::LeaveShelf(Ref<Object> parent)
{
    // Read before the parent changes, because IsOnShelf looks at the parent. RemoveCharacter comes
    // after the change, so that the row is measured without this character.
    const bool wasOnShelf = IsOnShelf();
    KillTweens();
    object().SetParent(parent);
    if (wasOnShelf)
        BanShi::Instance().FitScroll()->RemoveCharacter(this);
    ignoreUI = false;
    canMove = true;
    SetEdgeScroll(true);
    SetChildCanDrag(true);
    banshiChair->SetActive(false);
}

void Character::PutInScene(Vec3 targetPosW, Ref<Vessel> holder)
{
    LeaveShelf(nullptr);
    object().SetLocalScale(1.0f);
    object().SetPosition(targetPosW);
    // A known holder takes the character directly; without one, HitVessel settles it as after a
    // drop.
    if (holder)
        holder->InVessel(this);
    else
        HitVessel();
}

void Character::PutBackBan()
{
    const Ref<Object> parent = object().Parent();
    Log("{}***{}", parent ? parent->Name() : "", Name());
    if (const auto posing = GetInParent<ICharaVessel_LoadScene>())
        posing->BackBan(this);
    SetCanDrag(true);

    // The point has to be filled before PutInBanShi below, which resets the parent, rotation and
    // scale that are being recorded.
    const Ref<CharacterPoint> point = Template::Load(characterPoint)
                                          .Instantiate(object().Position(), 0, parent)
                                          ->Get<CharacterPoint>();
    MyGlobal& global = MyGlobal::Instance();
    global.characterPoints[global.ActiveScene_Enum].push_back(point);
    point->characterName = Name();
    point->sortingOrder = ThisSortingOrder();
    // The holder goes on listing the character, and so keeps its seat free.
    point->parentVessel = std::exchange(parentVessel, nullptr);
    point->object().SetLocalScale(object().LocalScale());
    // A passing face would come back for good, without the timer that was to end it.
    point->face = changeFace_Coro ? CharacterFace::moren : nowFace;
    point->body_Rotate = object().LocalRotation();
    point->LArm_Rotate = lArm_Hand->object().LocalRotation();
    point->RArm_Rotate = rArm_Hand->object().LocalRotation();
    point->LLeg_Rotate = LLeg_Tf->LocalRotation();
    point->RLeg_Rotate = RLeg_Tf->LocalRotation();
    for (const Ref<CharaVessel>& part : charaVessels)
        point->charaVesselCanUse[part] = part->canHitVessel;

    wasInVessels.clear();
    SetThisSortingOrder(0);
    ChangeFace(CharacterFace::moren);
    SetBodyVesselCanUse(true);
    PutInBanShi();
    ResetLimbsRotate();
}

void Character::EnterRoom(SceneNameType room)
{
    // The flag is cleared as it is read. ArriveThroughDoor may call EnterRoom again, and that
    // second call must take the ordinary way instead of looping.
    if (std::exchange(isThroughDoor, false))
        return ArriveThroughDoor(room);

    auto& points = MyGlobal::Instance().characterPoints[room];
    const auto mine = std::ranges::find_if(points, [this](const Ref<CharacterPoint>& point) {
        return point && point->characterName == Name();
    });
    if (mine == points.end())
        return;
    // The reference is copied out first, since erasing makes the iterator invalid.
    const Ref<CharacterPoint> point = *mine;
    points.erase(mine);
    PutBackScene(point);
}

void Character::PutBackScene(Ref<CharacterPoint> point)
{
    point->characterName.clear();
    LeaveShelf(point->object().Parent());
    object().SetPosition(point->object().Position());
    object().SetLocalRotation(point->body_Rotate);
    object().SetLocalScale(point->object().LocalScale());
    // Set directly and not through InVessel, because the holder has gone on listing the character
    // since PutBackBan.
    parentVessel = point->parentVessel;
    if (parentVessel)
        AvoidVessel(*parentVessel);
    SetThisSortingOrder(point->sortingOrder);
    // A made-up face is not brought back; the character returns with the resting one.
    ChangeFace(point->face == CharacterFace::huazhuang ? CharacterFace::moren : point->face);

    for (const Ref<CharaVessel>& part : charaVessels) {
        const bool* wasOn = point->charaVesselCanUse.Find(part);
        // A part that the record does not list counts as usable: no entry gives true, and an entry
        // gives its own value.
        part->canHitVessel = !wasOn || *wasOn;
    }
    // The limbs may still be relaxing from the way onto the shelf.
    SetPose(lArm_Hand->object(), point->LArm_Rotate);
    SetPose(rArm_Hand->object(), point->RArm_Rotate);
    SetPose(*LLeg_Tf, point->LLeg_Rotate);
    SetPose(*RLeg_Tf, point->RLeg_Rotate);

    if (const auto posing = point->GetInParent<ICharaVessel_LoadScene>())
        posing->BackScene(this);
    point->object().Destroy();
}

void Character::ArriveThroughDoor(SceneNameType room)
{
    Ref<CharacterThroughDoorPoint> arrival;
    for (const auto& candidate : FindAllInScene<CharacterThroughDoorPoint>()) {
        // If several points list the last scene, the last one found is used.
        if (std::ranges::count(candidate->lastSceneName, DontDestory::Instance().lastSceneName) > 0)
            arrival = candidate;
    }
    // No exit matches, so the character falls back on its kept place, if it has one in this room.
    if (!arrival)
        return EnterRoom(room);

    LeaveShelf(arrival->object().Parent());
    // The character has come in by the door, so its older place in this room is given up: the name
    // is emptied so that EnterRoom will not match it, and the seat held for it is released.
    for (const Ref<CharacterPoint>& point : MyGlobal::Instance().characterPoints[room]) {
        if (!point || point->characterName != Name())
            continue;
        point->characterName.clear();
        point->SetActive(false);
        if (point->parentVessel)
            point->parentVessel->OutVessel(this);
    }
    KillTweens();
    // Parent and place are set after the loop, so that they hold whatever OutVessel did to the
    // character.
    object().SetParent(arrival->object().Parent());
    object().SetPosition(arrival->object().Position());
    object().SetLocalScale(1.0f);
    SetThisSortingOrder(arrival->sortingOrder);
}

} // namespace dewdrop
