/*
 * Paints by stamping discs along the pointer's path into texels held in memory, then uploading
 * them to the texture. Subclasses make the texture in Prepare and turn a world point into a disc
 * in DiscAt; the stroke logic is shared. Prepare has to come before a wipe or a stroke, since both
 * use MyTex and texels.
 */
#include "minigames/boards/TextureBoard.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {
namespace {

/// Keeps a length such as 4.2 units from being cut to 419 texels.
constexpr float kTexelTolerance = 0.001f;

bool IsWithin(Vec2 point, Vec2 halfSize)
{
    return std::abs(point.x) < halfSize.x && std::abs(point.y) < halfSize.y;
}

} // namespace

DEW_REGISTER(TextureBoard)
DEW_REGISTER(Paint)
DEW_REGISTER(Paint_SR)

void TextureBoard::MakeTexture(IVec2 size)
{
    MyTex = Texture::Create(size.x, size.y);
    texels = PixelBuffer(MyTex->Size());
}

void TextureBoard::CleanAllLine()
{
    texels.Fill(kTransparent);
    texels.UploadTo(*MyTex);
}

SoundType TextureBoard::StrokeSound() const
{
    return choosedColor == kEraser ? SoundType::eraser : SoundType::none;
}

void TextureBoard::BeginStroke(Vec2 pointer)
{
    lastPos = pointer;
    ContinueStroke(pointer);
}

void TextureBoard::ContinueStroke(Vec2 pointer)
{
    const Vec2 from = TouchToWorld(lastPos);
    const Vec2 to = TouchToWorld(pointer);
    // Steps are counted in screen pixels. A drag of 2 pixels at 0.5 gives 4 steps: stamps at 1/4,
    // 2/4 and 3/4 of the way, then one at the end. A pointer that has not moved gives 0, so only
    // the end is stamped, which is how a press leaves a dot.
    const float steps = Distance(lastPos, pointer) / _brushLerpSize;
    for (int step = 1; static_cast<float>(step) < steps; ++step)
        CheckPoint(Lerp(from, to, static_cast<float>(step) / steps));
    CheckPoint(to);
    lastPos = pointer;
    texels.UploadTo(*MyTex);
}

void TextureBoard::CheckPoint(Vec2 world)
{
    // A disc whose centre is off the board is dropped whole, even if its rim would reach the
    // board.
    const auto disc = DiscAt(world);
    if (!disc)
        return;
    const Color32 color = Color32::From(choosedColor);
    disc->ForEachSpan(texels.Size(), [&](PixelSpan span) {
        // Texels are overwritten, not blended, which lets an eraser with an alpha of 0 clear them.
        std::fill_n(texels.EditRow(span.y) + span.left, span.Length(), color);
    });
}

void Paint::Prepare()
{
    MakeTexture(RectTransform::Of(this)->Size());
    uiTex->SetTexture(MyTex);
}

std::optional<Disc> Paint::DiscAt(Vec2 world) const
{
    const IVec2 half = MyTex->Size() / 2;
    const Vec2 point = uiTex->object().WorldToLocal(world);
    if (!IsWithin(point, half))
        return std::nullopt;
    // Local points are measured from the middle and texels from a corner: on a board 200 wide, an
    // x of -30 becomes 70.
    return Disc{IVec2(point) + half, point + Vec2(half), static_cast<int>(brushSize)};
}

void Paint_SR::Prepare()
{
    const Vec2 size = Get<BoxCollider>()->Size();
    mWidth = size.x;
    mHeight = size.y;
    MakeTexture(size * kPixelsPerUnit + kTexelTolerance);
    SR->sprite = Sprite::FromTexture(MyTex);
}

std::optional<Disc> Paint_SR::DiscAt(Vec2 world) const
{
    const Vec2 half(mWidth / 2, mHeight / 2);
    const Vec2 point = SR->object().WorldToLocal(world);
    if (!IsWithin(point, half))
        return std::nullopt;
    return Disc::Around((point + half) * kPixelsPerUnit,
                        static_cast<int>(std::lround(brushSize * kPixelsPerUnit)));
}

} // namespace dewdrop
