#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace dewdrop {

/// What a renderer inherits from the objects above it.
struct DrawInheritance {
    float alpha = 1;
    /// In the world.
    std::optional<Rect> clip;

    void ClipTo(const Rect& world)
    {
        clip = clip ? Rect{glm::max(clip->min, world.min), glm::min(clip->max, world.max)} : world;
    }
};

/// While live, changes how every renderer on its object and below it is drawn.
class DrawScope : public Component {
public:
    virtual void Adjust(DrawInheritance& inheritance) const = 0;
};

} // namespace dewdrop
