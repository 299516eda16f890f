#pragma once

#include "platform/scene/BackgroundLoad.h"
#include "platform/scene/Component.h"

namespace dewdrop {

/// The start of every run: counts the launch, starts the outside services, and loads the main scene
/// behind the logo.
class Start_Anim final : public Component {
public:
    DEW_COMPONENT(Component)

    static constexpr std::string_view kMainScene = "scenes/Main";

    /// Lets the main scene take over as soon as it has loaded.
    void QuenAnimPlayFin();

    /// What must be in place as the app loads.
    void Prepare() override;
    void Begin() override;

private:
    Routine StartUp();

    bool privacyAgreed = false;
    std::shared_ptr<SceneLoad> loadAcync;
};

} // namespace dewdrop
