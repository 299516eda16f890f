/*
 * Builds each tween from a getter and a setter that hold their own reference to the target, so
 * they stay usable after the function returns. Those that take an object go through
 * RectTransform::Of, which adds a rectangle where there is none; Fill and Fade work on the
 * component they are given.
 */
#include "platform/ui/UiTween.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace dewdrop::UiTween {

Tween AnchorPos(ObjectOf target, Vec2 to, float seconds)
{
    const auto rect = RectTransform::Of(target);
    return Tween::To(
        rect, [rect] { return rect->AnchoredPosition(); },
        [rect](Vec2 position) { rect->SetAnchoredPosition(position); }, to, seconds);
}

Tween AnchorPosX(ObjectOf target, float to, float seconds)
{
    const auto rect = RectTransform::Of(target);
    // Each step writes back the other axis as it is then, so this can run beside AnchorPosY on one
    // object. AnchorPos writes both axes and would override either.
    return Tween::To(
        rect, [rect] { return rect->AnchoredPosition().x; },
        [rect](float x) { rect->SetAnchoredX(x); }, to, seconds);
}

Tween AnchorPosY(ObjectOf target, float to, float seconds)
{
    const auto rect = RectTransform::Of(target);
    return Tween::To(
        rect, [rect] { return rect->AnchoredPosition().y; },
        [rect](float y) { rect->SetAnchoredY(y); }, to, seconds);
}

Tween Size(ObjectOf target, Vec2 to, float seconds)
{
    const auto rect = RectTransform::Of(target);
    return Tween::To(
        rect, [rect] { return rect->Size(); }, [rect](Vec2 size) { rect->SetSize(size); }, to,
        seconds);
}

Tween Fill(Ref<Image> image, float to, float seconds)
{
    return Tween::To(
        image, [image] { return image->fillAmount; },
        [image](float amount) { image->fillAmount = amount; }, to, seconds);
}

Tween Fade(Ref<CanvasGroup> group, float to, float seconds)
{
    return Tween::To(
        group, [group] { return group->alpha; }, [group](float alpha) { group->alpha = alpha; }, to,
        seconds);
}

} // namespace dewdrop::UiTween
