#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace dewdrop {

DEW_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

/// Shows a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    DEW_COMPONENT(Renderer, sprite, flipX, flipY, drawMode, size, additive)

    void Draw(Painter& painter) override;
    std::optional<Rect> LocalBounds() const override;

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// In units, when sliced or tiled. The pivot keeps its place in proportion.
    Vec2 size{1};
    bool additive = false;

private:
    Rect UnflippedRect() const;
    Affine Flip() const;
};

} // namespace dewdrop
