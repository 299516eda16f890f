/*
 * Carries out one change of room, from the overlay's opening until it may close. The constructor
 * starts loading a room that has not been made yet and hands the overlay its callbacks. OnStart
 * creates the room or waits for its load, OnFinished shows it and raises the arrival notices after
 * short delays, and `allowCloseLoading` then releases the overlay. KeepTheRoomReady and
 * NoteWhatTheRoomShows share the RoomPictures service: what one visit notes at its start, the next
 * switch to that room asks the device to keep ready.
 */
#include "foundation/rooms/RoomSwitch.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/Loading.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/render/Camera.h"
#include "platform/render/frame/FrameBuilder.h"
#include "platform/render/gl/GlDevice.h"

#include <map>

namespace dewdrop {

namespace {

constexpr float kShortestSeconds = 2.5f;
constexpr float kStoreStateAfterSeconds = 1.5f;
/// Time for the new room's components to begin, so that they hear of their own arrival.
constexpr int kRoomBeginFrames = 2;
constexpr float kRoomSettleSeconds = 0.5f;
constexpr float kMostProgressWhileLoading = 0.9f;
/// How much more than the camera's view is noted of a room, for a camera that stops a little
/// elsewhere next time.
constexpr Vec2 kNotedAround{1.5f, 1.2f};

/// What each room showed as the overlay last lifted on it, so that its pictures come in while the
/// overlay covers the way back to it: the page and how closely it was drawn, for each camera.
struct RoomPictures {
    struct Page {
        // Weak, so that a note does not keep a page in memory; a page that has gone is skipped
        // when the note is used.
        std::weak_ptr<Texture> page;
        float texelsPerUnit = 0;
    };
    struct View {
        std::vector<Page> pages;
        float pixelsPerUnit = 1;
    };
    std::map<SceneNameType, std::vector<View>> shown;
    FrameBuilder builder;
};

} // namespace

RoomSwitch::RoomSwitch(SceneNameType room, CallBack<> onFailed)
    : room(room), onFailed(std::move(onFailed))
{
    // For a room that already exists the request stays null: Progress returns 1 at once and
    // OnStart has nothing to create.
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
    // Holds the bar back until the load is really done: a reported 0.97 shows as 0.9, and only
    // IsDone gives 1.
    return std::min(sceneObjTempRequest->Progress(), kMostProgressWhileLoading);
}

void RoomSwitch::OnStart()
{
    AudioManager::Instance().StopEarlierSounds();
    // The load began in the constructor, so it may have completed before the overlay opened; the
    // room is then created directly instead of through `completed`.
    if (sceneObjTempRequest && sceneObjTempRequest->IsDone())
        OnRoomLoaded();
    else if (sceneObjTempRequest)
        sceneObjTempRequest->completed.Add(this, &RoomSwitch::OnRoomLoaded);

    MyEvent::Instance()._StartLoadingScene();
    RoutineUtils::StartRoutine_z(KeepTheRoomReady());
    RoutineUtils::DelayCall(this, kStoreStateAfterSeconds,
                            [] { MyEvent::Instance()._GetMyData(); });
}

void RoomSwitch::OnRoomLoaded()
{
    MyGlobal& global = MyGlobal::Instance();
    const Ref<Object> root = sceneObjTempRequest->Result().Instantiate(Vec3(0), 0, global.object());
    // On failure `room` turns back to the current room, after the report has named the one that
    // failed. The load still counts as done, so OnFinished runs as usual and shows the old room
    // again.
    if (!root) {
        ReportError("The room {} cannot be loaded", EnumName(room));
        room = global.ActiveScene_Enum;
        onFailed();
        return;
    }
    // Stays hidden under the overlay until OnFinished enables it.
    root->SetActive(false);
    global.allSceneObj[room] = root;
}

void RoomSwitch::OnFinished()
{
    // The exchange clears the flag before the record is written, so the file already holds the new
    // value and later switches skip this step.
    if (std::exchange(SavedRecord().firstInGame, false))
        SaveReadInfo::Instance().CreateJson();

    // Ends the loop in KeepTheRoomReady.
    roomShown = true;
    DontDestory::Instance().EnableScene(room);
    MyEvent::Instance().onEnableScene(room);

    RoutineUtils::DelayFrameCall(this, kRoomBeginFrames, [this] {
        MyEvent::Instance().LoadSceneDone_B(room);
        MyEvent::Instance()._LoadSceneDone(room);
    });
    // The closing notice goes out before the overlay is released, and the pictures are noted last,
    // with the room settled.
    RoutineUtils::DelayCall(this, kRoomSettleSeconds, [this] {
        MyEvent::Instance()._CloseLoading(room);
        allowCloseLoading = true;
        NoteWhatTheRoomShows();
    });
}

// Holds only a reference to the switch and checks it after each wait, before touching a member, so
// the loop ends if the switch is destroyed.
Routine RoomSwitch::KeepTheRoomReady()
{
    // Once the room is shown, it lies under the overlay, which keeps what it covers ready itself.
    for (const Ref<RoomSwitch> self = this; self && !self->roomShown; co_await NextFrame()) {
        GlDevice* device = GlDevice::WhileDrawing();
        const auto views = Service<RoomPictures>().shown.find(room);
        // A room has no notes before its first showing. `continue` still passes through the loop's
        // NextFrame, so this looks again a frame later.
        if (!device || views == Service<RoomPictures>().shown.end())
            continue;
        for (const RoomPictures::View& view : views->second) {
            std::vector<TextureUse> uses;
            for (const RoomPictures::Page& page : view.pages) {
                if (const TexturePtr texture = page.page.lock())
                    uses.push_back({texture.get(), page.texelsPerUnit});
            }
            device->KeepReady(uses, view.pixelsPerUnit);
        }
    }
}

void RoomSwitch::NoteWhatTheRoomShows() const
{
    // Without a device the notes of an earlier visit stay as they are.
    if (!GlDevice::WhileDrawing())
        return;
    std::vector<RoomPictures::View> views;
    for (const Ref<Camera>& camera : Camera::OnScreen()) {
        const DrawList& list =
            Service<RoomPictures>().builder.Build(*camera, camera->PixelRect(), kNotedAround);
        RoomPictures::View& view = views.emplace_back();
        // The list was built for a view 1.2 times as high, which lowers its pixels per unit; this
        // scales them back, so 80 is noted as 96.
        view.pixelsPerUnit = list.PixelsPerUnit() * kNotedAround.y;
        for (const TextureUse& use : list.Uses()) {
            if (use.texture && use.texture->IsAtlasPage())
                view.pages.push_back({use.texture->weak_from_this(), use.texelsPerUnit});
        }
    }
    Service<RoomPictures>().shown[room] = std::move(views);
}

} // namespace dewdrop
