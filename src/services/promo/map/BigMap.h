#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

class Button;
class Camera;
class Collider;

/// A map of the maker's other apps, dragged sideways over an endless sea. While it is open its own
/// camera takes the place of the room's.
class BigMap final : public SceneSingleton<BigMap> {
public:
    DEW_COMPONENT(SceneSingleton<BigMap>, back_Btn, BMCam, mapeItems, dragArea)

    void ShowBigMap();
    void BackToScene();
    /// The last press began on the map itself and has not moved it.
    bool IsTap() const;
    /// If the tile is at one end of the strip, brings the one from the other end over beside it.
    void ExtendBeyond(Ref<Collider> tile);

    void Begin() override;
    void Tick() override;
    void LateTick() override;

private:
    void ContinueShow();
    void MoveBeside(Ref<Collider> tile, Ref<Collider> neighbour, float side);

    Ref<Button> back_Btn;
    Ref<Camera> BMCam;
    /// The background tiles, from left to right.
    std::vector<Ref<Collider>> mapeItems;
    /// Keeps touches from the room. Whatever lies over it, such as an alert, keeps them from the
    /// map.
    Ref<Object> dragArea;

    Ref<Camera> mainCam;
    Vec3 mainCamPos{0};
    bool pressed = false;
    // The finger, in units that do not move with the map.
    Vec2 startRefPos{0};
    Vec2 nowRefPos{0};
    float disBetweenFrame = 0;
    Tween camTween;
};

} // namespace dewdrop
