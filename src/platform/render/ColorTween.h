#pragma once

#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

/// Tweens of any renderer's colour: a sprite, an image, a text, a skeleton.
namespace dewdrop::ColorTween {

/// Changes the alpha alone.
Tween Fade(Ref<Renderer> renderer, float to, float seconds);
Tween Tint(Ref<Renderer> renderer, Color to, float seconds);

} // namespace dewdrop::ColorTween
