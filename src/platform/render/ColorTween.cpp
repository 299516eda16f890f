/*
 * Both builders hand `Tween::To` a getter and a setter on the renderer's colour, each lambda
 * holding its own `Ref`.
 */
#include "platform/render/ColorTween.h"

namespace dewdrop::ColorTween {

Tween Fade(Ref<Renderer> renderer, float to, float seconds)
{
    // Red, green and blue stay as they are.
    return Tween::To(
        renderer, [renderer] { return renderer->color.a; },
        [renderer](float alpha) { renderer->color.a = alpha; }, to, seconds);
}

Tween Tint(Ref<Renderer> renderer, Color to, float seconds)
{
    // Alpha is overwritten too.
    return Tween::To(
        renderer, [renderer] { return renderer->color; },
        [renderer](Color color) { renderer->color = color; }, to, seconds);
}

} // namespace dewdrop::ColorTween
