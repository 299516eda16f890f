#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/scene/Component.h"

namespace dewdrop {

/// Carries the sun along with the camera, so that it drifts across the sky as the room is crossed.
class SunTfMove final : public Component {
public:
    DEW_COMPONENT(Component, sunEndPosX, sunPathPoints)

    void Begin() override;
    void LateTick() override;

private:
    void TakeBearings(SceneNameType room);
    float PathHeightAt(float x) const;

    /// Where the sun stands when the camera is at the room's right end.
    float sunEndPosX = 0;
    /// From left to right.
    std::vector<Ref<Object>> sunPathPoints;

    float moveSpeed = 0;
    SceneNameType nameType = SceneNameType::None;
    Vec2 camStartPos_World{0};
    Vec2 sunStartPos_World{0};
    bool isInit = false;
};

/// Shows a sky for as long as its room is shown.
class SceneWeather final : public Component {
public:
    DEW_COMPONENT(Component, sky_Obj)

    void Activate() override { ShowSky(true); }
    void Deactivate() override { ShowSky(false); }

private:
    void ShowSky(bool shown) const;

    Ref<Object> sky_Obj;
};

} // namespace dewdrop
