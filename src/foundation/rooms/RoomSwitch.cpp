#include "foundation/rooms/RoomSwitch.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/Loading.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/RoutineUtils.h"

namespace dewdrop {

namespace {

constexpr float kShortestSeconds = 2.5f;
constexpr float kStoreStateAfterSeconds = 1.5f;
/// Time for the new room's components to begin, so that they hear of their own arrival.
constexpr int kRoomBeginFrames = 2;
constexpr float kRoomSettleSeconds = 0.5f;
constexpr float kMostProgressWhileLoading = 0.9f;

} // namespace

RoomSwitch::RoomSwitch(SceneNameType room, CallBack<> onFailed)
    : room(room), onFailed(std::move(onFailed))
{
    if (!MyGlobal::Instance().allSceneObj.contains(room))
        sceneObjTempRequest = TemplateLoad::Start(TemplatePath(room));

    Loading::Instance().Load_ByProgress({.owner = this,
                                         .updateProgressHandle = [this] { return Progress(); },
                                         .minDuration = kShortestSeconds,
                                         .startHandle = [this] { OnStart(); },
                                         .finishedHandle = [this] { OnFinished(); },
                                         .allowClose = [this] { return allowCloseLoading; }});
}

std::string RoomSwitch::TemplatePath(SceneNameType room)
{
    return "SceneObjs/" + std::string(EnumName(room));
}

float RoomSwitch::Progress() const
{
    if (!sceneObjTempRequest || sceneObjTempRequest->IsDone())
        return 1;
    return std::min(sceneObjTempRequest->Progress(), kMostProgressWhileLoading);
}

void RoomSwitch::OnStart()
{
    AudioManager::Instance().StopEarlierSounds();
    if (sceneObjTempRequest && sceneObjTempRequest->IsDone())
        OnRoomLoaded();
    else if (sceneObjTempRequest)
        sceneObjTempRequest->completed.Add(this, &RoomSwitch::OnRoomLoaded);

    MyEvent::Instance()._StartLoadingScene();
    RoutineUtils::DelayCall(this, kStoreStateAfterSeconds,
                            [] { MyEvent::Instance()._GetMyData(); });
}

void RoomSwitch::OnRoomLoaded()
{
    MyGlobal& global = MyGlobal::Instance();
    const Ref<Object> root = sceneObjTempRequest->Result().Instantiate(Vec3(0), 0, global.object());
    if (!root) {
        ReportError("The room {} cannot be loaded", EnumName(room));
        room = global.ActiveScene_Enum;
        onFailed();
        return;
    }
    root->SetActive(false);
    global.allSceneObj[room] = root;
}

void RoomSwitch::OnFinished()
{
    if (std::exchange(SavedRecord().firstInGame, false))
        SaveReadInfo::Instance().CreateJson();

    DontDestory::Instance().EnableScene(room);
    MyEvent::Instance().onEnableScene(room);

    RoutineUtils::DelayFrameCall(this, kRoomBeginFrames, [this] {
        MyEvent::Instance().LoadSceneDone_B(room);
        MyEvent::Instance()._LoadSceneDone(room);
    });
    RoutineUtils::DelayCall(this, kRoomSettleSeconds, [this] {
        MyEvent::Instance()._CloseLoading(room);
        allowCloseLoading = true;
    });
}

} // namespace dewdrop
