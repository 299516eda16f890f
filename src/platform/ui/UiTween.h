#pragma once

#include "platform/tween/Tween.h"

namespace dewdrop {

class CanvasGroup;
class Image;

/// Tweens of UI values. A target is any object or component whose object has a UI rectangle.
namespace UiTween {

Tween AnchorPos(ObjectOf target, Vec2 to, float seconds);
Tween AnchorPosX(ObjectOf target, float to, float seconds);
Tween AnchorPosY(ObjectOf target, float to, float seconds);
Tween Size(ObjectOf target, Vec2 to, float seconds);
Tween Fill(Ref<Image> image, float to, float seconds);
Tween Fade(Ref<CanvasGroup> group, float to, float seconds);

} // namespace UiTween
} // namespace dewdrop
