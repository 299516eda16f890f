#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/tween/Tween.h"
#include "play/touch/TouchItem.h"

#include <optional>

namespace dewdrop {

struct Touch;

/// Where the middle of the view may be while it shows nothing beyond the active room's ends.
struct CameraRange {
    /// None in a room without range markers.
    static std::optional<CameraRange> OfActiveRoom();

    /// The room is narrower than the screen.
    bool IsTooNarrow() const;
    float Clamped(float x) const { return Clamp(x, min, max); }

    float min = 0;
    float max = 0;
};

/// The one-finger camera pan: elastic at the room's ends, and gliding on after a flick.
class MoveCam final : public SceneSingleton<MoveCam> {
public:
    DEW_COMPONENT(Component, smothDis, ignoreUI)

    static constexpr float kDefaultOvershoot = 1;

    void Prepare() override;
    void Tick() override;

    void TouchDown(const Touch& touch);
    void TouchUp(const Touch& touch);
    /// Ends the pan. A second call stops the glide that the first one started.
    void ForceTouchUp(bool withAnim);
    /// The pan stays off in a room without range markers.
    void SetCanUse(bool use);
    void SetIgnoreUI(bool ignore) { ignoreUI = ignore; }

    /// The height of the room's camera path; beyond its ends, that of the nearer end.
    float GetYPosInLine(float x) const;
    float GetYPosInLine() const;
    /// Puts the camera on the path at that x.
    void PlaceCamera(float x) const;

    Ref<Object> camPath_Tf() const { return _camPath_Tf; }
    void SetCamPath(Ref<Object> path);

    /// How far the view may be pulled past each end.
    float smothDis = kDefaultOvershoot;
    bool canUse = false;
    bool ignoreUI = false;
    int fingerID = kNoFinger;

private:
    void Pan(Vec2 nowRefTouchPos, CameraRange range);
    float Resistance(float overshoot) const;
    void Glide(CameraRange range);
    /// Springs back from beyond an end.
    void HuiTan(CameraRange range);

    float moveScale = 1;
    Vec2 lastRefTouchPos{0};
    /// The finger's last step, in world units.
    float disBetweenFrame = 0;
    /// The last glide or bounce, remembered until the next touch.
    std::optional<Tween> camTween;
    Ref<Object> _camPath_Tf;
    std::vector<Ref<Object>> camPathPoints;
};

} // namespace dewdrop
