#pragma once

#include "platform/render/Sprite.h"

#include <array>

namespace dewdrop {

class DrawList;

/// What a renderer draws with. Points are in the renderer's own space; whatever falls outside the
/// view is dropped. A null texture is plain white, and an empty sprite draws nothing.
class Painter {
public:
    struct Corner {
        Vec2 point{0};
        Vec2 uv{0};
        Color color;
    };

    /// `alpha` multiplies that of everything drawn.
    Painter(DrawList& list, const Affine& toWorld, float alpha);

    /// Changes the space of what follows; `{}` is the world's.
    void SetTransform(const Affine& newToWorld) { toWorld = newToWorld; }
    const Affine& Transform() const { return toWorld; }
    /// Adds light in place of covering: for glows and sparks.
    void SetAdditive(bool adds) { additive = adds; }
    /// How many pixels of the picture one unit of the present space covers.
    float PixelsPerUnit() const;

    /// At its own size in units, with its pivot at the origin of `placement`.
    void Draw(const Sprite& sprite, Color color, const Affine& placement = {});
    void DrawStretched(const Sprite& sprite, const Rect& rect, Color color);
    /// Only `part` of the stretched sprite, given in fractions of it.
    void DrawPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color color);
    /// `pixel` is the length of one pixel of art: 0.01 in the world, 1 in UI.
    void DrawSliced(const Sprite& sprite, const Rect& rect, float pixel, Color color);
    /// Repeats from the bottom left.
    void DrawTiled(const Sprite& sprite, const Rect& rect, float pixel, Color color);

    void DrawRect(Texture* texture, const Rect& rect, const Rect& uv, Color color);
    void FillRect(const Rect& rect, Color color) { DrawRect(nullptr, rect, {}, color); }
    /// The corners go round, either way. A sprite's texture and uv are in its `Data()`.
    void DrawQuad(Texture* texture, const std::array<Corner, 4>& corners);
    void DrawTriangle(Texture* texture, const Corner& a, const Corner& b, const Corner& c)
    {
        DrawQuad(texture, {a, b, c, c});
    }

private:
    void Emit(Texture* texture, const Affine& space, const Rect& rect, const Rect& uv, Color color,
              bool opaque);
    std::array<std::uint8_t, 4> Pack(Color color) const;

    DrawList& list;
    Affine toWorld;
    float alpha;
    bool additive = false;
};

} // namespace dewdrop
