/*
 * Sets up the paintable canvas of a UI image and keeps its texture in step with the pixels.
 * Preparation first corrects conflicting settings, then fills the canvas from the mask picture,
 * the image's sprite or a blank, and finally creates the texture that the image shows. Painting
 * afterwards changes only the pixel buffer and sets `textureNeedsUpdate`; `Tick` turns that flag
 * into an upload, at most once per interval unless real-time updates are on. Clearing and undoing
 * upload at once.
 */
#include "minigames/painting/PaintImg.h"

#include "platform/render/LineStrip.h"

namespace dewdrop {
namespace {

constexpr int kSmallestSide = 4;
constexpr int kLargestOverride = 8192;

PixelBuffer PixelsOf(const Sprite& sprite)
{
    return sprite ? PixelBuffer(*sprite.ToTexture()) : PixelBuffer();
}

void ValidateOverride(int& side, std::string_view name)
{
    // Zero passes here because `BlankSize` raises small sides to `kSmallestSide` later.
    if (side >= 0 && side <= kLargestOverride)
        return;
    Log("Invalid {}:{}", name, side);
    side = 1;
}

} // namespace

DEW_REGISTER(PaintImg)

bool Codec<Color32>::Read(const Json& json, Color32& value, Reader& reader)
{
    Color color;
    if (!ReadValue(json, color, reader))
        return false;
    value = Color32::From(color);
    return true;
}

void PaintImg::Prepare()
{
    displayImage = Get<Image>();
    // This must come before the setup, which acts on the flags that the validation may switch off.
    StartupValidation();
    InitializeEverything();
}

void PaintImg::StartupValidation()
{
    if (useCustomBrushes && customBrushes.empty()) {
        Log("useCustomBrushes is enabled, but no custombrushes assigned to array, disabling "
            "customBrushes");
        useCustomBrushes = false;
    }
    if (useMaskImage && !maskTex) {
        Log("maskImage is not assigned. Setting 'useMaskImage' to false");
        if (overrideResolution)
            Log("overrideResolution cannot be used, when useMaskImage is true");
        useMaskImage = false;
    }
    // This only warns; the settings stay as they are.
    if (getAreaSize && !(useThreshold && useMaskLayerOnly)) {
        Log("getAreaSize is enabled, but both useThreshold or useMaskLayerOnly are not enabled, "
            "getAreaSize might not work");
    }
    if (!overrideResolution)
        return;
    ValidateOverride(overrideWidth, "overrideWidth");
    ValidateOverride(overrideHeight, "overrideHeight");
    if (resolutionScaler != 1) {
        Log("Cannot use resolutionScaler with OverrideResolution, setting resolutionScaler to "
            "default (1)");
        resolutionScaler = 1;
    }
}

void PaintImg::InitializeEverything()
{
    preview.Attach(Get<LineStrip>(), previewLineCircle, object());

    if (overrideResolution && (useMaskImage || displayImage->sprite)) {
        Log("overrideResolution is not used, when canvas texture is assiged to material, we need "
            "to use the texture size");
    }
    if (useMaskImage) {
        // `SetMaskImage` fills the canvas and shows it by itself, so `ShowCanvas` is called only
        // in the other branch.
        SetMaskImage(maskTex);
    } else {
        // A sprite decides the canvas size, so the override applies only to a blank canvas.
        if (displayImage->sprite)
            StartFrom(PixelsOf(displayImage->sprite));
        else
            StartBlank(BlankSize());
        ShowCanvas();
    }
    if (useCustomBrushes)
        ReadCurrentCustomBrush();
    if (debugMode)
        Log("Texture resolution:{}x{}", pixels.Width(), pixels.Height());
}

void PaintImg::ShowCanvas()
{
    drawingTexture = Texture::Create(pixels.Width(), pixels.Height());
    drawingTexture->filterMode = filterMode;
    displayImage->SetTexture(drawingTexture);
    // Gives the rectangle the size of the texture, so that one UI pixel is one canvas pixel.
    // `SetPixelUV` uses positions in the rectangle as canvas pixels without scaling them.
    displayImage->SetNativeSize();
    UpdateTexture();
}

IVec2 PaintImg::BlankSize() const
{
    // The lower bound of 1 keeps a rectangle without width or height from giving an empty canvas.
    if (!overrideResolution)
        return glm::clamp(IVec2(displayImage->GetRect().Size()), 1, Texture::kLargestSide);
    if (std::max(overrideWidth, overrideHeight) > Texture::kLargestSide)
        Log("overrideWidth or overrideWidth is invalid - clamping to 4 or 4096");
    return glm::clamp(IVec2(overrideWidth, overrideHeight), kSmallestSide, Texture::kLargestSide);
}

void PaintImg::ReadCurrentCustomBrush()
{
    // An index out of range leaves the brush that was read before in use.
    if (selectedBrush >= 0 && selectedBrush < std::ssize(customBrushes))
        ReadCustomBrush(PixelsOf(customBrushes[selectedBrush]));
}

void PaintImg::SetCustomPattern(const Sprite& tile)
{
    ReadPattern(PixelsOf(tile));
}

void PaintImg::SetMaskImage(const Sprite& picture)
{
    maskTex = picture;
    StartFrom(PixelsOf(picture));
    // Reads the line art from the canvas, so it must follow `StartFrom` and precede any painting.
    ReadMaskImage(pixels);
    ShowCanvas();
}

void PaintImg::SetCanvasImage(const Sprite& picture)
{
    displayImage->sprite = picture;
    InitializeEverything();
}

void PaintImg::SetUiVisible(bool visible)
{
    isUIVisible = visible;
    if (userInterface)
        userInterface->SetActive(visible);
}

void PaintImg::Tick()
{
    // Edits made during the wait keep their flag and go up together later. With an interval of
    // 0.1, an upload at 5.0 holds back the next until the time is past 5.1.
    if (!textureNeedsUpdate || (!realTimeTexUpdate && GameTime() <= nextTextureUpdate))
        return;
    nextTextureUpdate = GameTime() + textureUpdateSpeed;
    UpdateTexture();
}

void PaintImg::UpdateTexture()
{
    textureNeedsUpdate = false;
    if (drawingTexture)
        pixels.UploadTo(*drawingTexture);
}

void PaintImg::ClearImage(bool updateUndoBuffer)
{
    Clear(updateUndoBuffer);
    UpdateTexture();
}

void PaintImg::DoUndo()
{
    if (Undo())
        UpdateTexture();
}

Vec3 PaintImg::PixelToWorld(IVec2 pixel) const
{
    // Pixel 150 of a canvas 200 wide lies 0.25 of the rectangle's width right of the centre.
    const Vec2 fromCenter = Vec2(pixel) / Vec2(pixels.Size()) - 0.5f;
    return {fromCenter * displayImage->GetRect().Size() / kPixelsPerUnit, 0};
}

int PaintImg::SnapToGrid(int value) const
{
    // The cell is 0 when the grid is off or has more cells than the canvas has pixels, and the
    // value is then returned as it is. At a width of 1024 and 128 cells, a cell is 8 pixels and 29
    // snaps to 24. The same cell size serves both axes.
    const int gridSize = gridResolution == 0 ? 0 : pixels.Width() / gridResolution;
    return gridSize == 0 ? value : value / gridSize * gridSize;
}

} // namespace dewdrop
