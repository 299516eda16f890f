/*
 * Registers the rooms that stand in the scene, announces the first one, and keeps the current
 * room's ends in step with `ActiveScene_Enum`. Prepare fills the room map and subscribes to the
 * bus before Begin starts SetUpScene, which leads to AnnounceFirstRoom. The notice raised there
 * comes back through the bus to OnLoadSceneDone, which finds the ends, resets the camera and
 * reports the visit. Fit_InScene depends on those ends, and MoveY on the camera and its path.
 */
#include "foundation/rooms/MyGlobal.h"

#include "foundation/audio/AudioListenerCtrl.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/RoomVisit.h"
#include "foundation/rooms/SceneProperty.h"
#include "foundation/tools/MyExtension.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EventSystem.h"
#include "play/camera/MoveCam.h"
#include "play/items/Goods.h"

namespace dewdrop {

namespace {

constexpr float kLoweredViewY = -1.3f;
constexpr float kFirstRoomSettleSeconds = 0.5f;

// Starts the music only if it is silent or another clip is on, so a return to the title does not
// restart a tune that is already playing.
void EnsureTitleMusic()
{
    AudioManager& audio = AudioManager::Instance();
    if (audio.musicAudioSource->Volume() == 0 ||
        audio.GetNowMusicClipName() != EnumName(SoundType::bgMusic))
        audio.PlayMusic(SoundType::bgMusic, true);
}

} // namespace

DEW_REGISTER(MyGlobal)

void MyGlobal::Prepare()
{
    SceneProperty::Instance().SetMainCam_Func = &Camera::Main;
    ondragParent = ObjectOf(referenceCamera());
    RegisterRooms();
    // Gives a room its empty list even if its root has not been made yet.
    for (const SceneNameType room : EnumValues<SceneNameType>())
        characterPoints[room] = {};
    MyEvent::Instance().LoadSceneDone.Add(this, &MyGlobal::OnLoadSceneDone);
}

void MyGlobal::RegisterRooms()
{
    // A root whose name is no room, or repeats an earlier one, is reported and left out; the first
    // of that name stays. Of the accepted roots, the first active one becomes the current room.
    for (const Ref<Object>& root : sceneObj) {
        const auto room = ParseEnum<SceneNameType>(root->Name());
        if (!room || !allSceneObj.emplace(*room, root).second)
            ReportError("The room root \"{}\" needs a room's name of its own", root->Name());
        else if (ActiveScene_Enum == SceneNameType::None && root->ActiveSelf())
            ActiveScene_Enum = *room;
    }
}

void MyGlobal::Begin()
{
    StartRoutine(SetUpScene());
}

Routine MyGlobal::SetUpScene()
{
    co_await NextFrame();
    const ObjectOf listener = AudioManager::Instance().listenerCtrl;
    // The z is set last, since the reset of the local position would overwrite it.
    listener->SetParent(ObjectOf(referenceCamera()));
    listener->SetLocalPosition(Vec3(0));
    MyExtension::SetPosZ(listener, 0);

    LoadBanShi({this, [this] { StartRoutine(AnnounceFirstRoom()); }});
}

Routine MyGlobal::AnnounceFirstRoom()
{

    co_await NextFrame();
    // Copied before the waits, so that all three notices name the same room even if the current
    // one changes meanwhile.
    const SceneNameType room = ActiveScene_Enum;
    MyEvent::Instance().LoadSceneDone_B(room);
    MyEvent::Instance()._LoadSceneDone(room);

    co_await Seconds(kFirstRoomSettleSeconds);
    MyEvent::Instance()._CloseLoading(room);
}

void MyGlobal::OnLoadSceneDone(SceneNameType room)
{
    if (room == SceneNameType::startGame)
        EnsureTitleMusic();

    // AnnounceFirstRoom does not go through EnterRoom, so the first room gets its ends here.
    FindRoomEnds();
    // By the end of the frame the camera pan has heard of the new room's path.
    RoutineUtils::DelayEndFrameCall(this, [] { SceneProperty::Instance().SetCamPosX(0); });

    if (room == SceneNameType::fairyRoom)
        RoomVisit::CountFairyRoomVisit();
    RoomVisit::Report(DontDestory::Instance().lastSceneName, room);
}

void MyGlobal::EnterRoom(SceneNameType room)
{
    ActiveScene_Enum = room;
    FindRoomEnds();
}

void MyGlobal::FindRoomEnds()
{
    // Without a root both ends become null, and Fit_InScene then returns its point unchanged.
    const Ref<Object> root = ActiveScene_Tf();
    leftRange = root ? root->Find("Left") : nullptr;
    rightDownRange = root ? root->Find("Right") : nullptr;
}

Ref<Object> MyGlobal::ActiveScene_Tf() const
{
    const auto room = allSceneObj.find(ActiveScene_Enum);
    return room == allSceneObj.end() ? nullptr : room->second;
}

std::vector<Ref<Fairy>> MyGlobal::allFairys() const
{
    std::vector<Ref<Fairy>> all;
    for (const auto& [room, fairies] : allFairyDic)
        all.insert(all.end(), fairies.begin(), fairies.end());
    // Drops dead references from the copy only; the lists in `allFairyDic` keep theirs.
    std::erase(all, nullptr);
    return all;
}

EventSystem& MyGlobal::eventSystem()
{
    return EventSystem::Current();
}

Ref<Camera> MyGlobal::referenceCamera()
{
    return SceneProperty::Instance().MainCam();
}

Sprite MyGlobal::GetClothesSpr(std::string_view clothesPieceName)
{
    return Sprite::Find(allClothesSpriteAtlas, clothesPieceName);
}

Vec2 MyGlobal::Fit_InScene(Ref<Goods> dropGoods, Vec2 dropPos) const
{
    if (!leftRange || !rightDownRange)
        return dropPos;
    const Ref<Collider> collider = dropGoods->this_Coll2D();
    // At either end of a room the screen's buttons lie over its edge, and would hide the item for
    // good: no pan brings it out from under them.
    constexpr float kClearOfButtons = 1.8f;
    // A collider 1.4 wide has an extent of 0.7 and so a margin of 2.5: in a room from x -10 to 10
    // the item stays between -7.5 and 7.5. Its y is only raised to the floor, never lowered.
    const float margin = (collider ? collider->Bounds().Extents().x : 0) + kClearOfButtons;
    const Vec2 rightDown = rightDownRange->Position();
    return {Clamp(dropPos.x, leftRange->Position().x + margin, rightDown.x - margin),
            std::max(dropPos.y, rightDown.y)};
}

void MyGlobal::MoveY(bool positive, float duration)
{
    // An earlier move may still be running, and two tweens would pull the same y in different
    // directions.
    moveYTween.Kill();
    const ObjectOf camera = referenceCamera();
    // SetCamPosX takes the camera's y from the path, so with a path it is the path that must move.
    // The update below then puts the camera back on it at an unchanged x.
    const Ref<Object> path = MoveCam::Instance().camPath_Tf();
    moveYTween = Tween::MoveY(path ? path : camera, positive ? kLoweredViewY : 0, duration)
                     .SetEase(positive ? Ease::InQuad : Ease::OutQuart);
    if (path) {
        moveYTween.OnUpdate(
            camera, [camera] { SceneProperty::Instance().SetCamPosX(camera->Position().x); });
    }
}

} // namespace dewdrop
