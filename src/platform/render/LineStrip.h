#pragma once

#include "platform/render/Renderer.h"

namespace dewdrop {

/// A line through points, with round ends and corners.
class LineStrip final : public Renderer {
public:
    DEW_COMPONENT(Renderer, points, width, useWorldSpace)

    void Draw(Painter& painter) override;

    std::vector<Vec2> points;
    float width = 0.1f;
    /// Otherwise the points and the width are in the object's own space.
    bool useWorldSpace = true;
};

} // namespace dewdrop
