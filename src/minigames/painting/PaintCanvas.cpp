/*
 * Starts the painting canvas, reads its line art, sets the brush and paint, and clears or undoes.
 * Each start also renews the lock region at the canvas's size and drops the undo copies, which are
 * whole pictures of the former canvas.
 */
#include "minigames/painting/PaintCanvas.h"

namespace dewdrop {
namespace {

/// How far from a faint pixel a smoothed mask is cleared.
constexpr int kSmoothingReach = 2;

/// The picture's own border is no edge.
bool IsNearFaintPixel(const PixelBuffer& picture, IVec2 at, int leastAlpha)
{
    for (int y = at.y - kSmoothingReach; y <= at.y + kSmoothingReach; ++y) {
        for (int x = at.x - kSmoothingReach; x <= at.x + kSmoothingReach; ++x) {
            if (picture.Holds(x, y) && picture.At(x, y).a < leastAlpha)
                return true;
        }
    }
    return false;
}

} // namespace

void PaintCanvas::StartBlank(IVec2 size)
{
    usingClearingImage = false;
    clearPixels = {};
    Start(PixelBuffer(size, clearColor));
}

void PaintCanvas::StartFrom(PixelBuffer picture)
{
    usingClearingImage = true;
    clearPixels = picture;
    Start(std::move(picture));
}

void PaintCanvas::Start(PixelBuffer canvas)
{
    pixels = std::move(canvas);
    lockMaskPixels = Region(pixels.Size());
    undoPixels.clear();
    SetPaintColor(paintColor);
}

void PaintCanvas::ReadMaskImage(const PixelBuffer& picture)
{
    maskPixels = PixelBuffer(picture.Size());
    // With a threshold of 128 this is 255 - 128 = 127, so an alpha of 126 counts as faint.
    const int leastAlpha = Color32::kOpaque - paintThreshold;
    for (int y = 0; y < picture.Height(); ++y) {
        const Color32* row = picture.Row(y);
        Color32* mask = maskPixels.EditRow(y);
        for (int x = 0; x < picture.Width(); ++x) {
            if (row[x].a != 0 &&
                !(smoothenMaskEdges && IsNearFaintPixel(picture, {x, y}, leastAlpha)))
                mask[x] = row[x];
        }
    }
}

void PaintCanvas::SetPaintColor(Color32 color)
{
    paintColor = color;
    // Must come before the division: a strength of 0.01 gives 255 / 0.01 = 25500, and an opaque
    // colour then blends by 255 / 25500 = 0.01.
    SetBrushAlphaStrength(brushAlphaStrength);
    alphaLerpVal = static_cast<float>(color.a) / brushAlphaStrengthVal;
}

void PaintCanvas::SetBrushSize(int radius)
{
    brushSize = Clamp(radius, 1, kLargestBrush);
    // A radius of 24 skips 6 points between stamps; one below 4 skips none.
    brushSizeDiv4 = hiQualityBrush ? 0 : brushSize / 4;
}

void PaintCanvas::Clear(bool updateUndoBuffer)
{
    if (undoEnabled && updateUndoBuffer)
        GrabUndoBufferNow();
    if (usingClearingImage)
        ClearImageWithImage();
    else
        pixels.Fill(clearColor);
}

void PaintCanvas::GrabUndoBufferNow()
{
    // The check for an empty list keeps a limit of 0 from removing what is not there.
    if (!undoPixels.empty() && std::ssize(undoPixels) >= maxUndoBuffers)
        undoPixels.pop_front();
    undoPixels.push_back(pixels);
}

bool PaintCanvas::Undo()
{
    if (!undoEnabled || undoPixels.empty())
        return false;
    Restore(undoPixels.back());
    undoPixels.pop_back();
    return true;
}

void PaintCanvas::Restore(const PixelBuffer& picture)
{
    // Copies by the canvas's size, so the picture must be at least as large.
    for (int y = 0; y < pixels.Height(); ++y)
        std::copy_n(picture.Row(y), pixels.Width(), pixels.EditRow(y));
}

} // namespace dewdrop
