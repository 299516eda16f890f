// The stamps and lines of `PaintCanvas`.

#include "minigames/painting/PaintCanvas.h"

#include <cstring>

namespace dewdrop {
namespace {

/// Turns a custom brush pixel's alpha, 0 to 255, into a multiple of the brush's strength.
constexpr float kBrushAlphaScale = 0.01f;

std::uint8_t ByteLerp(float from, float to, float t)
{
    // The cast drops the fraction, so blending 254 towards 255 at 0.5 stays at 254, while 1
    // towards 0 reaches 0.
    return static_cast<std::uint8_t>(static_cast<int>(Lerp(from, to, t)));
}

Color32 Blend(Color32 from, Color32 to, float t)
{
    return {ByteLerp(from.r, to.r, t), ByteLerp(from.g, to.g, t), ByteLerp(from.b, to.b, t),
            ByteLerp(from.a, to.a, t)};
}

Color32 WithAlphaOf(Color32 color, Color32 other)
{
    return {color.r, color.g, color.b, other.a};
}

/// Pushes a custom brush back onto the canvas.
int KeepOnCanvas(int start, int least, int brushSide, int canvasSide)
{
    // With a canvas side of 100 and a brush side of 20, a start of 90 becomes 80. A brush larger
    // than the canvas can get a negative start, so callers must still check each pixel.
    return start < least ? least : std::min(start, canvasSide - brushSide);
}

} // namespace

// Calls `paint` with each run of disc pixels that may be painted: whole rows of the disc without a
// lock area, otherwise the parts of them that are flagged in `lockMaskPixels`.
template <class Paint>
void PaintCanvas::ForEachOpenSpan(IVec2 center, Paint paint) const
{
    Disc::Around(center, brushSize).ForEachSpan(pixels.Size(), [&](PixelSpan span) {
        if (!useLockArea)
            return paint(span);
        const std::uint8_t* flags = lockMaskPixels.Row(span.y);
        // Finds the first flag of that value from `x` on, or `span.right` when there is none,
        // which ends the loop below.
        const auto next = [&](int x, int flag) {
            const void* found = std::memchr(flags + x, flag, span.right - x);
            return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - flags)
                         : span.right;
        };
        // Alternates between the start of an open run and its end. For a span from 2 to 8 with
        // flags 0, 1, 1, 0, 1, 1 it paints 3 to 5 and then 6 to 8, both ends exclusive.
        for (int x = next(span.left, 1); x < span.right;) {
            const int end = next(x, 0);
            paint(PixelSpan{span.y, x, end});
            x = next(end, 1);
        }
    });
}

void PaintCanvas::DrawDisc(IVec2 center, Color32 color)
{
    ForEachOpenSpan(center, [&](PixelSpan span) {
        const std::span stretch(pixels.EditRow(span.y) + span.left, span.Length());
        // Blending builds up where stamps overlap, whereas the plain fill gives the same result
        // however often a pixel is hit.
        if (useAdditiveColors) {
            for (Color32& pixel : stretch)
                pixel = Blend(pixel, color, alphaLerpVal);
        } else {
            std::ranges::fill(stretch, color);
        }
    });
}

void PaintCanvas::DrawPatternCircle(int x, int y)
{
    ForEachOpenSpan({x, y}, [this](PixelSpan span) { PaintPattern(span); });
}

void PaintCanvas::PaintPattern(PixelSpan span)
{
    // Without a tile the remainders below would divide by zero.
    if (patternBrushBytes.Empty())
        return;
    const int customPatternWidth = patternBrushBytes.Width();
    const int customPatternHeight = patternBrushBytes.Height();
    const Color32* tile = patternBrushBytes.Row(span.y % customPatternHeight);
    Color32* row = pixels.EditRow(span.y);
    // The tile is anchored to the canvas origin, not to the stamp, so overlapping stamps and fills
    // join without seams. With a tile 8 wide, a span from 6 to 20 is copied in pieces of 2, 8 and
    // 4 pixels.
    for (int x = span.left; x < span.right;) {
        const int inTile = x % customPatternWidth;
        const int count = std::min(customPatternWidth - inTile, span.right - x);
        std::copy_n(tile + inTile, count, row + x);
        x += count;
    }
}

void PaintCanvas::EraseWithImage(int x, int y)
{
    if (!usingClearingImage)
        return;
    // This walks the disc directly instead of through `ForEachOpenSpan`, so the lock area does not
    // limit it. The spans are clipped to the canvas size, so `clearPixels` must cover that size
    // too.
    Disc::Around({x, y}, brushSize).ForEachSpan(pixels.Size(), [this](PixelSpan span) {
        std::copy_n(clearPixels.Row(span.y) + span.left, span.Length(),
                    pixels.EditRow(span.y) + span.left);
    });
}

void PaintCanvas::DrawCustomBrush(int x, int y)
{
    const int customBrushWidth = customBrushBytes.Width();
    const int customBrushHeight = customBrushBytes.Height();
    const int customBrushWidthHalf = customBrushWidth / 2;
    const IVec2 corner(
        KeepOnCanvas(x - customBrushWidthHalf, 0, customBrushWidth, pixels.Width()),
        KeepOnCanvas(y - customBrushWidthHalf, 1, customBrushHeight, pixels.Height()));
    for (int row = 0; row < customBrushHeight; ++row) {
        for (int column = 0; column < customBrushWidth; ++column) {
            const Color32 brush = customBrushBytes.At(column, row);
            const IVec2 target = corner + IVec2(column, row);
            // The bounds check matters for a brush larger than the canvas, since no corner can
            // then keep all of it inside.
            if (brush.a == 0 || !pixels.Holds(target.x, target.y) ||
                (useLockArea && !lockMaskPixels.Contains(target.x, target.y)))
                continue;
            Color32& pixel = pixels.EditRow(target.y)[target.x];
            pixel = BlendBrushPixel(pixel, brush);
        }
    }
}

Color32 PaintCanvas::BlendBrushPixel(Color32 under, Color32 brush)
{
    // Without blending, the brush's pixel replaces the canvas pixel, alpha included. With the
    // colour overridden, the colour is still mixed by `brushAlphaLerpVal`, and only the alpha
    // comes straight from the brush.
    if (!useAdditiveColors) {
        return overrideCustomBrushColor
                   ? WithAlphaOf(Blend(under, paintColor, brushAlphaLerpVal), brush)
                   : brush;
    }
    // A brush alpha of 100 gives exactly `brushAlphaStrength`; with a strength of 0.2, an alpha of
    // 255 gives 0.51. The result stays in the member, which the branch above also reads.
    if (useCustomBrushAlpha)
        brushAlphaLerpVal = brushAlphaStrength * static_cast<float>(brush.a) * kBrushAlphaScale;
    return Blend(under, overrideCustomBrushColor ? paintColor : WithAlphaOf(brush, paintColor),
                 brushAlphaLerpVal);
}

void PaintCanvas::DrawPoint(int x, int y)
{
    if (pixels.Holds(x, y))
        pixels.EditRow(y)[x] = paintColor;
}

void PaintCanvas::DrawPatterPoint(int x, int y)
{
    // A span of one pixel goes through `PaintPattern`, so the point takes the same tile pixel that
    // a larger stamp would put there.
    if (pixels.Holds(x, y))
        PaintPattern({y, x, x + 1});
}

// Walks from `start` to `end` with an integer error term, moving along one axis at a time and
// never diagonally. From (0, 0) to (2, 1) it visits (0, 0), (1, 0), (2, 0) and (2, 1).
void PaintCanvas::StampAlong(IVec2 start, IVec2 end, Stamp stamp)
{
    const IVec2 distance = glm::abs(end - start);
    const IVec2 step(end.x > start.x ? 1 : -1, end.y > start.y ? 1 : -1);
    int error = distance.x - distance.y;
    int skipped = 0;
    for (IVec2 at = start;;) {
        // With `brushSizeDiv4` at 3 only every fourth point is stamped, beginning with the fourth,
        // so neither end of the line is sure to get a stamp.
        if (hiQualityBrush || ++skipped > brushSizeDiv4) {
            skipped = 0;
            (this->*stamp)(at.x, at.y);
        }
        // Tested after the stamp, so that the last point has its turn and a line of a single point
        // ends at once.
        if (at == end)
            return;
        if (2 * error > -distance.y) {
            error -= distance.y;
            at.x += step.x;
        } else {
            error += distance.x;
            at.y += step.y;
        }
    }
}

void PaintCanvas::DrawLineWithBrush(IVec2 start, IVec2 end)
{
    StampAlong(start, end, &PaintCanvas::DrawCustomBrush);
}

void PaintCanvas::DrawLineWithPattern(IVec2 start, IVec2 end)
{
    StampAlong(start, end, &PaintCanvas::DrawPatternCircle);
}

void PaintCanvas::EraseWithImageLine(IVec2 start, IVec2 end)
{
    StampAlong(start, end, &PaintCanvas::EraseWithImage);
}

void PaintCanvas::EraseWithBackgroundColorLine(IVec2 start, IVec2 end)
{
    StampAlong(start, end, &PaintCanvas::EraseWithBackgroundColor);
}

PaintCanvas::Stamp PaintCanvas::StampOfMode() const
{
    switch (drawMode) {
    case DrawMode::Default: return &PaintCanvas::DrawCircle;
    case DrawMode::CustomBrush: return &PaintCanvas::DrawCustomBrush;
    case DrawMode::Pattern: return &PaintCanvas::DrawPatternCircle;
    case DrawMode::Eraser:
        return eraserMode == EraserMode::Default ? &PaintCanvas::EraseWithImage
                                                 : &PaintCanvas::EraseWithBackgroundColor;
    // Fills and straight lines have no stamp; `DrawStroke` then does nothing, which lets the
    // pointer code call it after a fill.
    default: return nullptr;
    }
}

void PaintCanvas::DrawStroke(IVec2 from, IVec2 to)
{
    if (const Stamp stamp = StampOfMode()) {
        (this->*stamp)(to.x, to.y);
        // The stamp at `to` above is needed because this walk may skip its end. On a press both
        // points are equal, and that stamp alone can make the dot.
        StampAlong(from, to, stamp);
    }
}

} // namespace dewdrop
