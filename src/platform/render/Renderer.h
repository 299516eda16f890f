#pragma once

#include "platform/render/WaterLook.h"
#include "platform/scene/Component.h"

#include <optional>

namespace dewdrop {

class Painter;

/// Where a renderer shows, with regard to the sprite masks of its sorting group.
DEW_ENUM(MaskInteraction, None, Inside, Outside)

/// The base of everything that is drawn: sprites, UI graphics, skeletons, particles, lines, text.
/// A renderer is drawn while it is live and its colour is not clear.
class Renderer : public Component {
public:
    DEW_COMPONENT(Component, sortingOrder, color, maskInteraction)

    /// Says what to draw, in the object's own space. It must not change the tree.
    virtual void Draw(Painter& painter) = 0;

    /// A rectangle in the object's own space that holds all it draws. Off screen, a renderer that
    /// gives one is not asked to draw.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
    /// The same in the world; the object's position when there is none.
    Rect Bounds() const;

    int sortingOrder = 0;
    Color color;
    MaskInteraction maskInteraction = MaskInteraction::None;
    std::optional<WaterLook> waterLook;
};

} // namespace dewdrop
