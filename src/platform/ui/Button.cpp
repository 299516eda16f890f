#include "platform/ui/Button.h"

namespace dewdrop {

DEW_REGISTER(PressSquash)
DEW_REGISTER(Button)

namespace {

// A spring that overshoots once, a little, and is stable at the longest step that it is given.
constexpr float kStiffness = 900;
constexpr float kFriction = 26;
constexpr float kLongestStep = 1.0f / 50;
constexpr float kSettled = 0.002f;

/// A held button is easier to stay on than it was to hit.
constexpr float kHeldGrowth = 1.35f;

} // namespace

void PressSquash::Prepare()
{
    area = Get<TouchArea>() ? Get<TouchArea>() : object().Add<TouchArea>();
    area->minSize = touchSize;
}

void PressSquash::Deactivate()
{
    fingers = 0;
    factorSpeed = 0;
    ApplyFactor(1);
    if (area)
        area->minSize = touchSize;
}

void PressSquash::UiPointerDown(const PointerEvent&)
{
    ++fingers;
    area->minSize = glm::max(touchSize, RectTransform::Of(this)->Size()) * kHeldGrowth;
}

void PressSquash::UiPointerUp(const PointerEvent&)
{
    fingers = std::max(fingers - 1, 0);
    if (fingers == 0)
        area->minSize = touchSize;
}

void PressSquash::LateTick()
{
    const bool dips = fingers > 0 && AnswersTouch() && !RectTransform::Of(this)->FillsParent();
    const float target = dips ? squash : 1;
    const float step = std::min(DeltaTime(), kLongestStep);
    factorSpeed += (kStiffness * (target - factor) - kFriction * factorSpeed) * step;
    if (std::abs(target - factor) < kSettled && std::abs(factorSpeed * step) < kSettled) {
        factorSpeed = 0;
        ApplyFactor(target);
    } else {
        ApplyFactor(factor + factorSpeed * step);
    }
}

void PressSquash::ApplyFactor(float newFactor)
{
    if (factor == 1 && newFactor == 1)
        return;
    // A scale that is not the one written here was set by somebody else, and is the new rest.
    if (object().LocalScale() != writtenScale)
        restScale = object().LocalScale();
    factor = newFactor;
    writtenScale = restScale * factor;
    object().SetLocalScale(*writtenScale);
}

void Button::UiPointerClick(const PointerEvent&)
{
    if (interactable)
        onClick();
}

} // namespace dewdrop
