#pragma once

#include <cstddef>
#include <istream>
#include <ostream>

/// What the bake writes and the sprite library reads.
///
/// Each top folder of the art has an index, "art/<folder>.atlas", of lines
///     page <width> <height>
///     sprite <sheet> <id> <page> <x> <y> <AtlasShape>
/// and pages "art/<folder>.<number>.page". A page is one Zstandard frame that holds its mipmap
/// levels, largest first, as premultiplied RGBA with the bottom row first.
namespace dewdrop {

constexpr int kAtlasPageSize = 2048;
constexpr int kAtlasLevels = 3;
constexpr int kBytesPerTexel = 4;

/// A sprite's edge is repeated this far around it: one texel of the smallest level.
constexpr int kAtlasBleed = 1 << (kAtlasLevels - 1);

constexpr std::size_t AtlasLevelBytes(int width, int height, int level)
{
    return static_cast<std::size_t>(width >> level) * (height >> level) * kBytesPerTexel;
}

constexpr std::size_t AtlasPageBytes(int width, int height)
{
    std::size_t bytes = 0;
    for (int level = 0; level < kAtlasLevels; ++level)
        bytes += AtlasLevelBytes(width, height, level);
    return bytes;
}

/// A sprite's measures, wherever it lies in the atlas.
struct AtlasShape {
    int columns = 0, rows = 0;
    /// Its rectangle around the pivot, in pixels of art with y up.
    float left = 0, bottom = 0, width = 0, height = 0;
    float borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
    bool opaque = false;

    template <class Shape, class Visitor>
    static void Visit(Shape& s, Visitor visit)
    {
        visit(s.columns, s.rows, s.left, s.bottom, s.width, s.height, s.borderLeft, s.borderTop,
              s.borderRight, s.borderBottom, s.opaque);
    }
};

inline std::ostream& operator<<(std::ostream& stream, const AtlasShape& shape)
{
    AtlasShape::Visit(shape, [&](const auto&... field) { ((stream << ' ' << field), ...); });
    return stream;
}

inline std::istream& operator>>(std::istream& stream, AtlasShape& shape)
{
    AtlasShape::Visit(shape, [&](auto&... field) { (stream >> ... >> field); });
    return stream;
}

} // namespace dewdrop
