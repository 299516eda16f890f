#pragma once

#include "foundation/core/GameTypes.h"
#include "foundation/core/SceneSingleton.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

#include <map>

namespace dewdrop {

class SpriteRenderer;

/// The darkness that lies over a room. Lamps and the night change it by steps, and each room's is
/// remembered for the run.
class MyGlobalLight final : public SceneSingleton<MyGlobalLight> {
public:
    DEW_COMPONENT(SceneSingleton<MyGlobalLight>, darkSpr, maxDark, stepA, dayNightMultiple)

    void Prepare() override;

    void ChangeLight(bool addDark, float multiple);
    void ChangeSunLight(bool toNight) { ChangeLight(toNight, dayNightMultiple); }
    /// Lays the night over the darkness that a room was left with.
    void InitLight(bool toNight);

    /// The overlay's alpha.
    float Darkness() const;

private:
    float NightStep() const { return stepA * dayNightMultiple; }
    void FadeTo(float alpha);
    void RememberRoom();
    void EnterRoom(SceneNameType room);

    Sprite darkSpr;
    float maxDark = 0.75f;
    float stepA = 0.05f;
    /// How many lamps the sun is worth.
    float dayNightMultiple = 6;

    Ref<SpriteRenderer> darkSR;
    float endFade = 0;
    Tween fadeTwen;
    /// The overlay's alpha in each room that has been left, without the night.
    std::map<SceneNameType, float> eachSceneLight;
};

} // namespace dewdrop
