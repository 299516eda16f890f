#pragma once

#include "foundation/core/SceneSingleton.h"

#include <functional>
#include <optional>

namespace dewdrop {

class Camera;

/// The main camera, and how much of the world it shows.
class SceneProperty final : public SceneSingleton<SceneProperty> {
public:
    Ref<Camera> MainCam();
    /// Measured once: a later zoom does not change them.
    float HalfScreenWidth_World() { return HalfScreen().x; }
    float HalfScreenHeight_World() { return HalfScreen().y; }
    /// Puts the camera on the room's camera path at that x.
    void SetCamPosX(float posX);

    std::function<Ref<Camera>()> SetMainCam_Func;

private:
    Vec2 HalfScreen();

    Ref<Camera> mainCam;
    std::optional<Vec2> halfScreen;
};

} // namespace dewdrop
