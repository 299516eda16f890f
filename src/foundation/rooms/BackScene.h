#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/scene/Component.h"

namespace dewdrop {

class Button;

/// Something that leads out of the present room.
class BackScene : public Component {
public:
    DEW_COMPONENT(Component, backSceneName)

    virtual void GoBack();

    /// With None, back to where the child came from.
    SceneNameType backSceneName = SceneNameType::None;
};

/// The back button in the screen's corner.
class Back_Btn final : public BackScene {
public:
    DEW_COMPONENT(BackScene)

    void Begin() override;
    void GoBack() override;

    Ref<Button> backBtn;
};

/// A marker without behaviour.
class SceneLoaded final : public Component {
public:
    DEW_COMPONENT(Component)
};

} // namespace dewdrop
