#pragma once

#include "minigames/painting/RegionFill.h"

#include <deque>

namespace dewdrop {

DEW_ENUM(DrawMode, Default, CustomBrush, FloodFillColor, FloodFillPattern, Pattern, ShapeLines,
         Eraser)
/// What erasing restores: the clearing image, or `clearColor`.
DEW_ENUM(EraserMode, Default, BackgroundColor)

/// How many pixels a region has, and how many of them are in the paint colour.
struct AreaCount {
    int fullArea = 0;
    int filledArea = 0;

    float PercentageFilled() const;
};

/// The painting engine without a scene: a picture, and the stamps, lines and fills that change it.
/// Points are pixels from the bottom left, and may lie off the canvas.
class PaintCanvas {
public:
    static constexpr int kLargestBrush = 999;

    /// Starts again on a canvas in `clearColor`.
    void StartBlank(IVec2 size);
    /// Starts again on a copy of a picture, to which clearing returns.
    void StartFrom(PixelBuffer picture);
    /// Takes the line art that fills and lock areas read with `useMaskLayerOnly`.
    void ReadMaskImage(const PixelBuffer& picture);
    void ReadCustomBrush(PixelBuffer picture) { customBrushBytes = std::move(picture); }
    void ReadPattern(PixelBuffer picture) { patternBrushBytes = std::move(picture); }

    void SetPaintColor(Color32 color);
    void SetBrushSize(int radius);
    /// Changes no blend by itself: `SetPaintColor` works those out afresh from
    /// `brushAlphaStrength`.
    void SetBrushAlphaStrength(float strength) { brushAlphaStrengthVal = kFullChannel / strength; }

    // Stamps.
    void DrawCircle(int x, int y) { DrawDisc({x, y}, paintColor); }
    void DrawPatternCircle(int x, int y);
    void DrawCustomBrush(int x, int y);
    void EraseWithImage(int x, int y);
    void EraseWithBackgroundColor(int x, int y) { DrawDisc({x, y}, clearColor); }
    void DrawPoint(int x, int y);
    void DrawPatterPoint(int x, int y);

    // Lines.
    void DrawLine(IVec2 start, IVec2 end) { StampAlong(start, end, &PaintCanvas::DrawCircle); }
    void DrawLineWithBrush(IVec2 start, IVec2 end);
    void DrawLineWithPattern(IVec2 start, IVec2 end);
    void EraseWithImageLine(IVec2 start, IVec2 end);
    void EraseWithBackgroundColorLine(IVec2 start, IVec2 end);
    /// One step of a stroke in the present draw mode, if that mode paints strokes.
    void DrawStroke(IVec2 from, IVec2 to);

    // Regions. A refused start changes nothing, and leaves the earlier lock area in force.
    void CreateAreaLockMask(int x, int y);
    /// Paints the region at that point, which also becomes the lock area.
    void FillRegion(int x, int y);
    /// Makes a lock area as the threshold rule for the mask does, and counts it.
    std::optional<AreaCount> LockAreaFillWithThresholdMaskOnlyGetArea(int x, int y);
    IVec2 ClampToCanvas(IVec2 point) const;

    /// Returns to the clearing image, or to `clearColor` without one.
    void Clear(bool updateUndoBuffer);
    void GrabUndoBufferNow();
    /// False when there is nothing to undo.
    bool Undo();

    PixelBuffer pixels;
    Region lockMaskPixels;

    DrawMode drawMode = DrawMode::Default;
    EraserMode eraserMode = EraserMode::BackgroundColor;
    Color32 paintColor{255, 0, 0, 255};
    Color32 clearColor{255, 255, 255, 255};
    int brushSize = 24;          ///< The radius.
    bool hiQualityBrush = false; ///< Stamps at every pixel of a line.

    /// Stamps blend toward their colour instead of replacing what is there.
    bool useAdditiveColors = false;
    float brushAlphaStrength = 0.01f;
    bool overrideCustomBrushColor = false; ///< Custom brushes paint in the paint colour.
    bool useCustomBrushAlpha = true;

    /// Stamps paint only inside the region in which the stroke began.
    bool useLockArea = false;
    bool useMaskLayerOnly = false;
    bool smoothenMaskEdges = false;
    bool useThreshold = false;
    int paintThreshold = 128;
    bool canDrawOnBlack = true;

    bool undoEnabled = false;
    int maxUndoBuffers = 10;

protected:
    int initialX = 0, initialY = 0; ///< Where the last lock area was asked for.
    bool usingClearingImage = false;

private:
    using Stamp = void (PaintCanvas::*)(int x, int y);

    static constexpr float kFullChannel = Color32::kOpaque;

    void Start(PixelBuffer canvas);
    /// Null in the modes that paint no stroke.
    Stamp StampOfMode() const;
    void StampAlong(IVec2 start, IVec2 end, Stamp stamp);
    void DrawDisc(IVec2 center, Color32 color);
    /// Calls `paint` with each stretch of the brush's disc that the lock area leaves open.
    template <class Paint>
    void ForEachOpenSpan(IVec2 center, Paint paint) const;
    void PaintPattern(PixelSpan span);
    Color32 BlendBrushPixel(Color32 under, Color32 brush);
    /// Replaces the lock area, unless the start is refused.
    bool FindRegion(const FillRule& rule, IVec2 start);
    void ClearImageWithImage() { Restore(clearPixels); }
    void Restore(const PixelBuffer& picture);

    PixelBuffer maskPixels;
    PixelBuffer clearPixels;
    PixelBuffer customBrushBytes;
    PixelBuffer patternBrushBytes;
    std::deque<PixelBuffer> undoPixels; ///< Oldest first.

    int brushSizeDiv4 = 6; ///< The points of a line that are skipped between two stamps.
    float brushAlphaStrengthVal = 1;
    float alphaLerpVal = 0;
    float brushAlphaLerpVal = 0.1f;
};

} // namespace dewdrop
