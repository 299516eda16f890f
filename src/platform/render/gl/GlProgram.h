#pragma once

#include "platform/render/WaterLook.h"

namespace dewdrop {

/// One of the shader programs. Each is kept as short as can be, since software GL runs every line
/// for every pixel, taken or not.
class GlProgram {
public:
    enum class Kind { Plain, Water, Mask };
    enum Attribute { kPoint, kUv, kColor };

    explicit GlProgram(Kind kind);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    /// Makes it current, showing `view` of the world.
    void Use(const Rect& view) const;
    void SetWater(const WaterLook& look, double seconds) const;
    /// What the texture coordinates of the quads that follow are multiplied by.
    void SetUvScale(Vec2 scale) const;

private:
    unsigned name;
    int uvScale;
};

} // namespace dewdrop
