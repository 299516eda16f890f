#pragma once

#include "minigames/painting/LinePreview.h"
#include "minigames/painting/PaintCanvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

namespace dewdrop {

/// Written as any other colour.
template <>
struct Codec<Color32> {
    static bool Read(const Json& json, Color32& value, Reader& reader);
};

/// Makes its object's image a canvas that a finger paints on, a canvas pixel to a UI pixel. It sets
/// itself up when it first becomes active, so its picture must be chosen before that.
class PaintImg : public Component, public PaintCanvas, public UiPressHandler, public UiDragHandler {
public:
    DEW_COMPONENT(Component, drawMode, eraserMode, paintColor, clearColor, brushSize,
                  hiQualityBrush, useAdditiveColors, brushAlphaStrength, overrideCustomBrushColor,
                  useCustomBrushAlpha, useLockArea, useMaskLayerOnly, smoothenMaskEdges,
                  useThreshold, paintThreshold, canDrawOnBlack, undoEnabled, maxUndoBuffers,
                  useMaskImage, maskTex, useCustomBrushes, customBrushes, selectedBrush,
                  getAreaSize, realTimeTexUpdate, textureUpdateSpeed, filterMode,
                  overrideResolution, overrideWidth, overrideHeight, resolutionScaler,
                  previewLineCircle, snapLinesToGrid, gridResolution, userInterface, debugMode)

    /// The full and the filled area in pixels, the filled percentage, and where the stroke began.
    using AreaWasPainted = Event<int, int, float, Vec3>;

    void Prepare() override;
    void Tick() override;

    bool DragsAtOnce() const override { return true; }
    void UiPointerDown(const PointerEvent& event) override;
    void UiDrag(const PointerEvent& event) override;
    void UiPointerUp(const PointerEvent& event) override;

    virtual void HideUI() { SetUiVisible(false); }
    virtual void ShowUI() { SetUiVisible(true); }

    void SetCustomPattern(const Sprite& tile);
    /// Starts again on that picture, which also becomes the line art that regions are found in.
    void SetMaskImage(const Sprite& picture);
    /// Sets the canvas up again, from that picture.
    void SetCanvasImage(const Sprite& picture);
    /// While it holds, nothing is painted or uploaded.
    void SetPanZoomMode(bool isZoomingOrPanning) { SetEnabled(!isZoomingOrPanning); }

    void SetDrawModeBrush() { drawMode = DrawMode::Default; }
    void SetDrawModeShapes() { drawMode = DrawMode::CustomBrush; }
    void SetDrawModeFillColor() { drawMode = DrawMode::FloodFillColor; }
    void SetDrawModePattern() { drawMode = DrawMode::Pattern; }
    void SetDrawModeLine() { drawMode = DrawMode::ShapeLines; }
    void SetDrawModeEraser() { drawMode = DrawMode::Eraser; }

    void CallFloodFill(int x, int y);
    // These show at once.
    void ClearImage(bool updateUndoBuffer = true);
    void DoUndo();
    void UpdateTexture();

    TexturePtr GetCanvasAsTexture() const { return pixels.ToTexture(); }
    /// For a canvas that is centred on the world's origin.
    Vec3 PixelToWorld(IVec2 pixel) const;
    int SnapToGrid(int value) const;

    /// The canvas starts as a copy of `maskTex`, which is also its line art.
    bool useMaskImage = false;
    Sprite maskTex;
    bool useCustomBrushes = false;
    std::vector<Sprite> customBrushes;
    int selectedBrush = 0;

    /// Raises `AreaPaintedEvent` at the end of each stroke.
    bool getAreaSize = false;
    AreaWasPainted AreaPaintedEvent;

    /// The canvas as last uploaded.
    TexturePtr drawingTexture;
    /// Otherwise uploads are at least `textureUpdateSpeed` seconds apart.
    bool realTimeTexUpdate = true;
    float textureUpdateSpeed = 0.1f;
    FilterMode filterMode = FilterMode::Bilinear;

    /// A blank canvas has this size in place of its rectangle's.
    bool overrideResolution = false;
    int overrideWidth = 1024;
    int overrideHeight = 768;
    /// Divides the sizes of the straight-line preview.
    float resolutionScaler = 1;

    Template previewLineCircle;
    bool snapLinesToGrid = false;
    int gridResolution = 128; ///< Cells across the canvas.

    Ref<Object> userInterface;
    bool isUIVisible = true;
    bool debugMode = false;

private:
    void StartupValidation();
    void InitializeEverything();
    void ShowCanvas();
    IVec2 BlankSize() const;
    void ReadCurrentCustomBrush();
    void SetUiVisible(bool visible);

    void SetPixelUV(Vec2 screenPoint);
    IVec2 Snapped(IVec2 pixel) const;
    void DrawShapeLinePreview(IVec2 pixel);
    void FinishShapeLine();
    void ReportPaintedArea();

    Ref<Image> displayImage;
    double nextTextureUpdate = 0;
    bool textureNeedsUpdate = false;

    /// The finger that paints: the last to come down, so that a resting hand is not in the way.
    std::optional<int> finger;
    Vec2 pixelUV{0};              ///< The canvas pixel under that finger.
    bool haveStartedLine = false; ///< A straight line is being dragged.
    int firstClickX = 0, firstClickY = 0;
    LinePreview preview;
};

} // namespace dewdrop
