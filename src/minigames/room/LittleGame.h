#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace dewdrop {

/// Sets a fresh copy of a game up at each arrival in its room, and clears it away afterwards.
class LittleGame final : public Component {
public:
    DEW_COMPONENT(Component, game_Obj, thisSceneType)

    void Prepare() override;

private:
    void OnLoadSceneDone(SceneNameType room);

    Template game_Obj;
    SceneNameType thisSceneType = SceneNameType::None;
    Ref<Object> go;
};

} // namespace dewdrop
