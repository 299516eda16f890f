#pragma once

#include "platform/render/DrawScope.h"
#include "platform/render/SortingGroup.h"
#include "platform/ui/RectTransform.h"

namespace dewdrop {

/// The root of a piece of UI. It covers the main camera's view and follows it, with a rectangle of
/// at least `kDesignSize` pixels: taller on a squarer screen, wider on a wider one. Inside another
/// canvas it only sorts its part as one.
class Canvas final : public SortingGroup {
public:
    DEW_COMPONENT(SortingGroup, worldSpace)

    static constexpr Vec2 kDesignSize{1920, 1080};

    /// Fits every live canvas to the camera. Called by the app before pointer events and drawing.
    static void FollowCameraAll();
    /// Through the camera that canvases hang on.
    static Vec2 ScreenToWorld(Vec2 screenPoint);
    /// Screen pixels for each canvas pixel.
    static float ScaleFactor();

    void FollowCamera();

    bool SortsByDepth() const override { return false; }
    bool IsOnScreen() const override { return !worldSpace; }
    void Loaded() override;
    void Activate() override;
    void Deactivate() override;

    /// Stays where it is put, like any object; at scale 0.01 its pixels are those of the art.
    bool worldSpace = false;

private:
    bool IsNested() const;
};

/// Fades everything that is drawn on its object and below it.
class CanvasGroup final : public DrawScope {
public:
    DEW_COMPONENT(DrawScope, alpha, blocksRaycasts)

    void Adjust(DrawInheritance& inheritance) const override { inheritance.alpha *= alpha; }

    float alpha = 1;
    bool blocksRaycasts = true; ///< With false, touches pass through all of it.
};

/// Cuts off what is drawn and touched outside its object's rectangle.
class RectClip final : public DrawScope {
public:
    DEW_COMPONENT(DrawScope)

    void Adjust(DrawInheritance& inheritance) const override;
    void Prepare() override { rect = RectTransform::Of(this); }

private:
    Ref<RectTransform> rect;
};

} // namespace dewdrop
