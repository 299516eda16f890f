#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/EventSystem.h"

namespace dewdrop {

class RectTransform;

/// An invisible sheet over the HUD that takes every touch, and passes on only those within one
/// chosen rectangle.
class NoobMaskImg final : public Component, public UiPressHandler {
public:
    DEW_COMPONENT(Component)

    void UiPointerDown(const PointerEvent& event) override;
    void UiPointerUp(const PointerEvent& event) override;
    void UiPointerClick(const PointerEvent& event) override;

    Ref<RectTransform> executeRectTf;

private:
    void PassOn(EventSystem::PressHook hook, const PointerEvent& event) const;
};

} // namespace dewdrop
