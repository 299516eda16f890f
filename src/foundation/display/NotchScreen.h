#pragma once

#include "foundation/core/SceneSingleton.h"

namespace dewdrop {

using RectEvent = Event<Rect>;

/// Where cameras may draw on a screen with a notch. Rectangles are in fractions of the screen.
class NotchScreen final : public SceneSingleton<NotchScreen> {
public:
    static constexpr Rect kFullScreen{Vec2(0), Vec2(1)};

    /// The viewport with the notch on the left, and with it on the right.
    Rect LandScapeLeftRect() const { return {{safeArea.min.x, 0}, {safeArea.min.x + 1, 1}}; }
    Rect LandScapeRightRect() const { return {{0, 0}, {safeArea.max.x, 1}}; }

    /// A desktop window has no notch.
    Rect safeArea = kFullScreen;
    Rect nowCamRect = kFullScreen;
    RectEvent onScreenRotate;

private:
    void Init() override { object().KeepAcrossScenes(); }
};

/// Keeps its object's camera clear of the notch.
class NotchScreen_Cam final : public Component {
public:
    DEW_COMPONENT(Component)

    void Begin() override;

private:
    void SetViewport(Rect viewport);
};

} // namespace dewdrop
