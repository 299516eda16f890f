#pragma once

#include "minigames/painting/PixelBuffer.h"

namespace dewdrop {

/// The colours that a region spreads over: each channel within `tolerance` of that of `first` or of
/// `second`.
struct ColorRange {
    Color32 first, second;
    std::uint8_t tolerance = 0;
};

/// A connected part of a picture.
class Region {
public:
    /// Holds no pixel, of a picture of that size.
    explicit Region(IVec2 size = IVec2(0));
    /// All that can be reached from `start` by steps up, down, left and right over `colors`, which
    /// must take in the colour at `start`. A single pixel is too little, and gives an empty region.
    Region(const PixelBuffer& picture, IVec2 start, ColorRange colors);

    /// A byte for each pixel of that row: 1 inside, 0 outside.
    const std::uint8_t* Row(int y) const { return flags.data() + Offset(y); }
    bool Contains(int x, int y) const { return Row(y)[x] != 0; }
    const std::vector<PixelSpan>& Spans() const { return spans; }

private:
    std::size_t Offset(int y) const { return static_cast<std::size_t>(y) * width; }

    int width = 0;
    std::vector<std::uint8_t> flags;
    std::vector<PixelSpan> spans;
};

/// What tells one kind of fill or lock area from another.
struct FillRule {
    enum class Layer { Canvas, Mask };
    /// The start pixels that are refused while drawing on black is off.
    enum class Outline { None, Black, Transparent, NotTransparent };

    Layer reads = Layer::Canvas;
    Outline outline = Outline::None;
    bool withThreshold = false;
    /// What is already in the paint colour stays inside the region.
    bool takesPaintColor = false;
    /// A start that is already in the paint colour is refused.
    bool refusesPaintColor = false;

    bool IsOutline(Color32 start) const;
};

/// The settings of the one region fill: four fills and four lock areas. The area count is the last
/// of these with counting added.
namespace FillRules {

using Layer = FillRule::Layer;
using Outline = FillRule::Outline;

inline constexpr FillRule FloodFill{
    .reads = Layer::Canvas, .outline = Outline::None, .refusesPaintColor = true};
inline constexpr FillRule FloodFillWithTreshold{.reads = Layer::Canvas,
                                                .outline = Outline::Black,
                                                .withThreshold = true,
                                                .refusesPaintColor = true};
inline constexpr FillRule FloodFillMaskOnly{.reads = Layer::Mask, .outline = Outline::Transparent};
inline constexpr FillRule FloodFillMaskOnlyWithThreshold{.reads = Layer::Mask,
                                                         .outline = Outline::NotTransparent,
                                                         .withThreshold = true,
                                                         .refusesPaintColor = true};
inline constexpr FillRule LockAreaFill{
    .reads = Layer::Canvas, .outline = Outline::Black, .takesPaintColor = true};
inline constexpr FillRule LockAreaFillMaskOnly{
    .reads = Layer::Mask, .outline = Outline::Black, .takesPaintColor = true};
inline constexpr FillRule LockMaskFillWithThreshold{.reads = Layer::Canvas,
                                                    .outline = Outline::Black,
                                                    .withThreshold = true,
                                                    .takesPaintColor = true};
inline constexpr FillRule LockAreaFillWithThresholdMaskOnly{
    .reads = Layer::Mask, .outline = Outline::Black, .withThreshold = true};

} // namespace FillRules

} // namespace dewdrop
