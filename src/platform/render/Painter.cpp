/*
 * Turns sprites, rectangles and free quads into vertices in world space and adds them to the draw
 * list. The sprite and rectangle calls work out positions and uvs in the present space and pass
 * through `Emit`, while `DrawQuad` adds its corners directly. Both take their bytes from `Pack`,
 * which applies the painter's alpha and the additive switch. Transform and switch are state: they
 * affect only what is drawn after they are set.
 */
#include "platform/render/Painter.h"

#include "platform/render/frame/DrawList.h"

namespace dewdrop {

namespace {

// Serves positions and uvs alike: fractions 0.25 to 0.5 of a span from 10 to 30 give 15 to 20.
Rect PartOf(const Rect& whole, const Rect& fractions)
{
    return {whole.min + whole.Size() * fractions.min, whole.min + whole.Size() * fractions.max};
}

} // namespace

Painter::Painter(DrawList& list, const Affine& toWorld, float alpha)
    : list(list), toWorld(toWorld), alpha(alpha)
{
}

float Painter::PixelsPerUnit() const
{
    // The more stretched axis counts, so a scale of 2 by 1 doubles the result.
    return list.PixelsPerUnit() * std::max(glm::length(toWorld.x), glm::length(toWorld.y));
}

void Painter::Draw(const Sprite& sprite, Color color, const Affine& placement)
{
    if (!sprite)
        return;
    const SpriteData& data = sprite.Data();
    // `placement` applies first, then the painter's transform.
    Emit(data.texture.get(), toWorld * placement, data.bounds, data.uv, color, data.opaque);
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& rect, Color color)
{
    DrawPart(sprite, rect, {Vec2(0), Vec2(1)}, color);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color color)
{
    if (!sprite)
        return;
    const SpriteData& data = sprite.Data();
    Emit(data.texture.get(), toWorld, PartOf(rect, part), PartOf(data.uv, part), color,
         data.opaque);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, float pixel, Color color)
{
    if (!sprite || rect.Size().x <= 0 || rect.Size().y <= 0)
        return;
    const SpriteData& data = sprite.Data();
    const Vec2 low(data.border.left, data.border.bottom);
    const Vec2 high(data.border.right, data.border.top);
    // Margins that would overlap shrink until they meet.
    const Vec2 length = glm::min(Vec2(pixel), rect.Size() / glm::max(low + high, 1e-6f));
    const Vec2 uvPerPixel = data.uv.Size() / sprite.PixelSize();
    // Four lines on each axis bound the three cells. With borders of 20 on both sides, `pixel` 1
    // and a width of 30, `length` is 0.75, so both inner lines fall at 15 and the middle column
    // has no width. The uvs keep the full borders, so the margins' art is squeezed, not cut.
    const std::array points{rect.min, rect.min + low * length, rect.max - high * length, rect.max};
    const std::array uvs{data.uv.min, data.uv.min + low * uvPerPixel,
                         data.uv.max - high * uvPerPixel, data.uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& lines) {
                return Rect{{lines[column].x, lines[row].y},
                            {lines[column + 1].x, lines[row + 1].y}};
            };
            Emit(data.texture.get(), toWorld, cell(points), cell(uvs), color, data.opaque);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, float pixel, Color color)
{
    // A flattened transform has no inverse, which the search for visible tiles below needs.
    if (!sprite || toWorld.Determinant() == 0)
        return;
    const SpriteData& data = sprite.Data();
    const Vec2 tile = sprite.PixelSize() * pixel;
    const Rect seen = toWorld.Inverse().Apply(list.View());
    // Only tiles that the view touches are walked. With tiles of 10, a rect from 0 to 35 and a
    // view from 12 to 100, `first` is 1 and `end` is 4.
    const IVec2 first = glm::floor((glm::clamp(seen.min, rect.min, rect.max) - rect.min) / tile);
    const IVec2 end = glm::ceil((glm::clamp(seen.max, rect.min, rect.max) - rect.min) / tile);
    for (IVec2 at = first; at.y < end.y; ++at.y) {
        for (at.x = first.x; at.x < end.x; ++at.x) {
            // Neighbours work out their common edge by the same sum, so no crack opens between.
            const Rect cell{rect.min + Vec2(at) * tile,
                            glm::min(rect.min + Vec2(at + 1) * tile, rect.max)};
            // A tile cut off by the rect's edge shows the same share of its art: one of 10 cut to
            // 5 uses half the uv span.
            Emit(data.texture.get(), toWorld, cell, PartOf(data.uv, {Vec2(0), cell.Size() / tile}),
                 color, data.opaque);
        }
    }
}

void Painter::DrawRect(Texture* texture, const Rect& rect, const Rect& uv, Color color)
{
    // Plain white can cover fully; a given texture may have clear texels, so it is not marked
    // opaque.
    Emit(texture, toWorld, rect, uv, color, texture == nullptr);
}

void Painter::DrawQuad(Texture* texture, const std::array<Corner, 4>& corners)
{
    Quad quad;
    std::ranges::transform(corners, quad.begin(), [&](const Corner& corner) {
        return Vertex{toWorld.Apply(corner.point), corner.uv, Pack(corner.color)};
    });
    list.Add(quad, texture, false);
}

void Painter::Emit(Texture* texture, const Affine& space, const Rect& rect, const Rect& uv,
                   Color color, bool opaque)
{
    // Tests the colour's own alpha, before the painter's is multiplied in.
    if (color.a <= 0)
        return;
    const auto tint = Pack(color);
    // The corners go round from `min`. The quad stays opaque only if the packed alpha is full, so
    // a faded or additive one loses the mark.
    list.Add({Vertex{space.Apply(rect.min), uv.min, tint},
              Vertex{space.Apply(Vec2(rect.max.x, rect.min.y)), {uv.max.x, uv.min.y}, tint},
              Vertex{space.Apply(rect.max), uv.max, tint},
              Vertex{space.Apply(Vec2(rect.min.x, rect.max.y)), {uv.min.x, uv.max.y}, tint}},
             texture, opaque && tint[3] == UINT8_MAX);
}

/// With premultiplied colour, light is added by covering nothing: no change of blend mode needed.
std::array<std::uint8_t, 4> Painter::Pack(Color color) const
{
    // Clamped after multiplying, so colour alpha 2 under painter alpha 0.5 is still full. White at
    // half alpha gives a cover of 127.5 and packs as 128 in all four bytes; additive, its last
    // byte is 0.
    const float cover = Clamp01(color.a * alpha) * UINT8_MAX;
    const auto byte = [&](float channel) {
        return static_cast<std::uint8_t>(std::rint(Clamp01(channel) * cover));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

} // namespace dewdrop
