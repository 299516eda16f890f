#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace dewdrop {

/// An unseen shape: where its sprite is at least half opaque. A renderer with a `maskInteraction`
/// heeds the masks of the nearest enclosing sorting group that has any, else those outside all
/// groups.
class SpriteMask final : public Component {
public:
    DEW_COMPONENT(Component, sprite, clipsChildren)

    Sprite sprite;
    /// Masks everything below its object, and nothing else, to the inside of the shape.
    bool clipsChildren = false;
};

} // namespace dewdrop
