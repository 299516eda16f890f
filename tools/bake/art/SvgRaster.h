#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dewdrop {

/// A rectangle in SVG units, y down.
struct SvgBox {
    double x = 0, y = 0, width = 0, height = 0;
};

/// Premultiplied 0xAARRGGBB, top row first.
struct SvgRaster {
    int columns = 0, rows = 0;
    std::vector<std::uint32_t> texels;

    std::uint32_t At(int column, int row) const { return texels[row * columns + column]; }
};

/// The bounds of all that a document draws. Both functions throw `std::runtime_error`.
SvgBox MeasureSvg(const std::string& document);
SvgRaster RasterizeSvg(const std::string& document, int columns, int rows);

} // namespace dewdrop
