// The fills and lock areas of `PaintCanvas`.

#include "minigames/painting/PaintCanvas.h"

namespace dewdrop {

namespace {

/// Whatever their alphas.
bool IsSameColor(Color32 one, Color32 other)
{
    // Alpha is left out because a custom brush can leave its own alpha on a pixel that has the
    // paint colour.
    return one.r == other.r && one.g == other.g && one.b == other.b;
}

} // namespace

float AreaCount::PercentageFilled() const
{
    // The zero check avoids dividing by an empty area. As an example, 50 filled of 200 gives 25.
    return fullArea == 0 ? 0 : static_cast<float>(filledArea) / static_cast<float>(fullArea) * 100;
}

IVec2 PaintCanvas::ClampToCanvas(IVec2 point) const
{
    return {Clamp(point.x, 0, pixels.Width() - 1), Clamp(point.y, 0, pixels.Height() - 1)};
}

// The region goes into `lockMaskPixels`, the member that also confines strokes, so a fill or an
// area count replaces the lock area. When this returns false, that member keeps what it held.
bool PaintCanvas::FindRegion(const FillRule& rule, IVec2 start)
{
    const PixelBuffer& layer = rule.reads == FillRule::Layer::Mask ? maskPixels : pixels;
    // The spans found here index rows of `pixels` later, so a mask of another size is refused. An
    // empty canvas also stops here, before a clamp whose upper bound would be -1.
    if (layer.Empty() || layer.Size() != pixels.Size())
        return false;
    start = ClampToCanvas(start);
    const Color32 color = layer.At(start.x, start.y);
    // A pattern does change a region that is in the paint colour.
    const bool isPainted = color == paintColor && drawMode != DrawMode::FloodFillPattern;
    if ((!canDrawOnBlack && rule.IsOutline(color)) || (rule.refusesPaintColor && isPainted))
        return false;

    // Clamping comes before the cast to a byte, which would otherwise wrap: a threshold of 300
    // becomes 255, not 44.
    const int tolerance = rule.withThreshold ? Clamp(paintThreshold, 0, UINT8_MAX) : 0;
    lockMaskPixels = Region(
        layer, start,
        {color, rule.takesPaintColor ? paintColor : color, static_cast<std::uint8_t>(tolerance)});
    return true;
}

void PaintCanvas::CreateAreaLockMask(int x, int y)
{
    using namespace FillRules;
    // The start is kept as given, even off the canvas, because the area report at the end of the
    // stroke searches from it again.
    initialX = x;
    initialY = y;
    if (useThreshold)
        FindRegion(useMaskLayerOnly ? LockAreaFillWithThresholdMaskOnly : LockMaskFillWithThreshold,
                   {x, y});
    else
        FindRegion(useMaskLayerOnly ? LockAreaFillMaskOnly : LockAreaFill, {x, y});
}

void PaintCanvas::FillRegion(int x, int y)
{
    using namespace FillRules;
    const FillRule& exact = useMaskLayerOnly ? FloodFillMaskOnly : FloodFill;
    const FillRule& tolerant =
        useMaskLayerOnly ? FloodFillMaskOnlyWithThreshold : FloodFillWithTreshold;
    if (!FindRegion(useThreshold ? tolerant : exact, {x, y}))
        return;
    // The whole region is known before the first pixel changes, so the new colour cannot affect
    // the search.
    for (const PixelSpan& span : lockMaskPixels.Spans()) {
        if (drawMode == DrawMode::FloodFillPattern)
            PaintPattern(span);
        else if (drawMode == DrawMode::FloodFillColor)
            std::fill_n(pixels.EditRow(span.y) + span.left, span.Length(), paintColor);
    }
}

std::optional<AreaCount> PaintCanvas::LockAreaFillWithThresholdMaskOnlyGetArea(int x, int y)
{
    if (!FindRegion(FillRules::LockAreaFillWithThresholdMaskOnly, {x, y}))
        return std::nullopt;
    const auto isPainted = [this](Color32 pixel) { return IsSameColor(pixel, paintColor); };
    AreaCount count;
    // The region comes from the mask layer, but the painted pixels are counted on the canvas,
    // within the same spans.
    for (const PixelSpan& span : lockMaskPixels.Spans()) {
        const Color32* row = pixels.Row(span.y);
        count.fullArea += span.Length();
        count.filledArea +=
            static_cast<int>(std::count_if(row + span.left, row + span.right, isPainted));
    }
    return count;
}

} // namespace dewdrop
