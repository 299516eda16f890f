/*
 * Draws one sprite whole, sliced or tiled, with the flip put into the painter's transform, so the
 * rectangle handed on is unflipped. `LocalBounds` puts the same flip on that rectangle, which
 * keeps bounds and drawing in step.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Painter.h"

namespace dewdrop {

DEW_REGISTER(SpriteRenderer)

void SpriteRenderer::Draw(Painter& painter)
{
    constexpr float kPixel = 1 / kPixelsPerUnit;
    painter.SetTransform(painter.Transform() * Flip());
    painter.SetAdditive(additive);
    switch (drawMode) {
    case SpriteDrawMode::Simple: return painter.Draw(sprite, color);
    case SpriteDrawMode::Sliced: return painter.DrawSliced(sprite, UnflippedRect(), kPixel, color);
    case SpriteDrawMode::Tiled: return painter.DrawTiled(sprite, UnflippedRect(), kPixel, color);
    }
}

std::optional<Rect> SpriteRenderer::LocalBounds() const
{
    return flipX || flipY ? Flip().Apply(UnflippedRect()) : UnflippedRect();
}

Rect SpriteRenderer::UnflippedRect() const
{
    if (drawMode == SpriteDrawMode::Simple)
        return sprite.Bounds();
    const Vec2 pivot = sprite.Pivot();
    // A pivot of (0.5, 0) with a size of (4, 2) gives corners (-2, 0) and (2, 2).
    return {-pivot * size, (1.f - pivot) * size};
}

Affine SpriteRenderer::Flip() const
{
    return {.x = {flipX ? -1 : 1, 0}, .y = {0, flipY ? -1 : 1}};
}

} // namespace dewdrop
