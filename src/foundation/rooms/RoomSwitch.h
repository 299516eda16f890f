#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/scene/BackgroundLoad.h"
#include "platform/scene/Routine.h"

#include <memory>

namespace dewdrop {

/// One switch of rooms behind the loading overlay, with the bus's notices each at its time.
class RoomSwitch final : public Entity {
public:
    /// Opens the overlay. If the room cannot be loaded, `onFailed` runs and the switch leads back
    /// into the room that it started from, whose listeners have been told to let go by then.
    RoomSwitch(SceneNameType room, CallBack<> onFailed);

    /// The template of a room that is not a part of the scene.
    static std::string TemplatePath(SceneNameType room);

private:
    float Progress() const;
    void OnStart();
    void OnRoomLoaded();
    void OnFinished();
    /// While the overlay is up, keeps ready what the room showed as the overlay last lifted on it.
    Routine KeepTheRoomReady();
    /// Notes what the room shows as the overlay is about to lift on it.
    void NoteWhatTheRoomShows() const;

    SceneNameType room;
    CallBack<> onFailed;
    std::shared_ptr<TemplateLoad> sceneObjTempRequest;
    bool allowCloseLoading = false;
    bool roomShown = false;
};

} // namespace dewdrop
