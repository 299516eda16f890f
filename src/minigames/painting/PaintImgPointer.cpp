// What a finger does to a `PaintImg`.

#include "foundation/audio/AudioManager.h"
#include "minigames/painting/PaintImg.h"

namespace dewdrop {
namespace {

/// A straight line reaches this share of the brush's radius beyond both its points.
constexpr float kLineOverhang = 0.25f;
// Below this length a line counts as a point, which has no direction to normalize.
constexpr float kShortestLine = 0.00001f;

} // namespace

void PaintImg::SetPixelUV(Vec2 screenPoint)
{
    const RectTransform& rect = displayImage->GetRect();
    // Measured from the rectangle's minimum corner, which is canvas pixel (0, 0). A finger outside
    // the rectangle gives a position off the canvas, so the painting code has to clip.
    pixelUV = rect.ScreenToLocal(screenPoint) - rect.LocalRect().min;
}

void PaintImg::UiPointerDown(const PointerEvent& event)
{
    finger = event.fingerId;
    haveStartedLine = false;
    // Setting the position before `UiDrag` makes its old and new points equal, so a press paints a
    // dot and not a line from where the last stroke ended.
    SetPixelUV(event.position);
    const IVec2 pixel = pixelUV;
    // The lock area is found from the colour under the finger, so it must be settled before the
    // fill or the first stamp changes that colour.
    if (useLockArea)
        CreateAreaLockMask(pixel.x, pixel.y);
    if (drawMode == DrawMode::FloodFillColor || drawMode == DrawMode::FloodFillPattern)
        CallFloodFill(pixel.x, pixel.y);
    UiDrag(event);
}

void PaintImg::UiDrag(const PointerEvent& event)
{
    // After the finger lifts, `finger` is empty and equals no id, so late events are ignored as
    // well.
    if (finger != event.fingerId)
        return;
    const IVec2 pixelUVOld = pixelUV;
    SetPixelUV(event.position);
    if (drawMode == DrawMode::ShapeLines)
        DrawShapeLinePreview(Snapped(pixelUV));
    else
        DrawStroke(pixelUVOld, pixelUV);
    textureNeedsUpdate = true;
}

void PaintImg::UiPointerUp(const PointerEvent& event)
{
    if (finger != event.fingerId)
        return;
    finger.reset();
    if (getAreaSize && useLockArea && useMaskLayerOnly && drawMode != DrawMode::FloodFillColor)
        ReportPaintedArea();
    if (drawMode == DrawMode::ShapeLines && haveStartedLine)
        FinishShapeLine();
}

void PaintImg::CallFloodFill(int x, int y)
{
    AudioManager::Instance().PlaySound(SoundType::floodFill);
    FillRegion(x, y);
    textureNeedsUpdate = true;
}

void PaintImg::ReportPaintedArea()
{
    // When no region can be found from the stroke's start, the event is not raised.
    if (const auto area = LockAreaFillWithThresholdMaskOnlyGetArea(initialX, initialY)) {
        // The start is clamped as in the region search, so the reported place lies on the canvas
        // even for a press beside it.
        AreaPaintedEvent(area->fullArea, area->filledArea, area->PercentageFilled(),
                         PixelToWorld(ClampToCanvas({initialX, initialY})));
    }
}

IVec2 PaintImg::Snapped(IVec2 pixel) const
{
    return snapLinesToGrid ? IVec2(SnapToGrid(pixel.x), SnapToGrid(pixel.y)) : pixel;
}

void PaintImg::DrawShapeLinePreview(IVec2 pixel)
{
    // Only the first call of a drag finds the flag unset; it fixes the anchor and styles the
    // preview, while later calls just move the far end.
    if (!std::exchange(haveStartedLine, true)) {
        firstClickX = pixel.x;
        firstClickY = pixel.y;
        preview.UpdateLineModePreviewObjects(paintColor.ToColor(),
                                             static_cast<float>(brushSize) / resolutionScaler);
        preview.Move(LinePreview::Start, PixelToWorld(pixel));
    }
    preview.Move(LinePreview::Finish, PixelToWorld(pixel));
}

void PaintImg::FinishShapeLine()
{
    haveStartedLine = false;
    const IVec2 start(firstClickX, firstClickY);
    preview.Park();
    const Vec2 line = pixelUV - Vec2(start);
    // Normalizing a line of no length would divide by zero, so a mere tap gets no overhang.
    const Vec2 direction = glm::length(line) > kShortestLine ? glm::normalize(line) : Vec2(0);
    const IVec2 overhang = direction * (static_cast<float>(brushSize) * kLineOverhang);
    // A brush size of 20 gives an overhang of 5, so without snapping a level line from 100 to 200
    // runs from 95 to 205. The start was snapped when it was stored; the end is snapped here,
    // after its overhang is added.
    DrawLine(start - overhang, Snapped(IVec2(pixelUV) + overhang));
    textureNeedsUpdate = true;
}

} // namespace dewdrop
