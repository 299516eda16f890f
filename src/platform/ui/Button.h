#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvent.h"

namespace dewdrop {

/// Makes its object dip under a finger and spring back, whatever else is scaling it meanwhile.
/// A button has one; any other UI handler may stand beside one.
class PressSquash : public Component, public UiPressHandler {
public:
    DEW_COMPONENT(Component, squash, touchSize)

    void Prepare() override;
    void Deactivate() override;
    void LateTick() override;
    void UiPointerDown(const PointerEvent& event) override;
    void UiPointerUp(const PointerEvent& event) override;

    /// The scale while pressed; 1 for none. What fills its parent never squashes.
    float squash = 0.9f;
    /// The least size that can be touched, however small the art.
    Vec2 touchSize{130};

protected:
    virtual bool AnswersTouch() const { return true; }

private:
    void ApplyFactor(float newFactor);

    Ref<TouchArea> area;
    int fingers = 0;
    float factor = 1;
    float factorSpeed = 0;
    Vec2 restScale{1};
    std::optional<Vec2> writtenScale;
};

class Button : public PressSquash {
public:
    DEW_COMPONENT(PressSquash, interactable)

    void UiPointerClick(const PointerEvent& event) override;

    /// With false it still catches touches, but does not answer them.
    bool interactable = true;
    Event<> onClick;

private:
    bool AnswersTouch() const override { return interactable; }
};

} // namespace dewdrop
