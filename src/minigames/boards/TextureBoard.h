#pragma once

#include "minigames/boards/DrawingBoard.h"
#include "minigames/painting/PixelBuffer.h"

namespace dewdrop {

class Image;
class SpriteRenderer;

/// A board that stamps discs into a texture, and uploads them once a frame.
class TextureBoard : public DrawingBoard {
public:
    DEW_COMPONENT(DrawingBoard, _brushLerpSize)

    /// As a brush's colour, this paints the board bare again.
    static constexpr Color kEraser{1, 1, 1, 0};

    void CleanAllLine() override;

    TexturePtr MyTex;

protected:
    using DrawingBoard::DrawingBoard;

    void MakeTexture(IVec2 size);
    /// Where the brush lands, in texels; nothing when that point of the world is off the board.
    virtual std::optional<Disc> DiscAt(Vec2 world) const = 0;

private:
    SoundType StrokeSound() const override;
    void BeginStroke(Vec2 pointer) override;
    void ContinueStroke(Vec2 pointer) override;
    void CheckPoint(Vec2 world);

    float _brushLerpSize = 0.5f; ///< Screen pixels between the stamps of a drag.

    PixelBuffer texels;
    Vec2 lastPos{0};
};

/// The texture board that is a UI image. Its brush size is a radius in texels.
class Paint final : public TextureBoard {
public:
    DEW_COMPONENT(TextureBoard, uiTex)

    Paint() : TextureBoard(50) {}

    void Prepare() override;

private:
    std::optional<Disc> DiscAt(Vec2 world) const override;

    Ref<Image> uiTex;
};

/// The texture board that is a sprite (SR: sprite renderer), as large as its box collider. Its
/// brush size is a radius in world units.
class Paint_SR final : public TextureBoard {
public:
    DEW_COMPONENT(TextureBoard, SR)

    Paint_SR() : TextureBoard(0.01f) { canDraw = false; }

    void Prepare() override;

private:
    std::optional<Disc> DiscAt(Vec2 world) const override;

    Ref<SpriteRenderer> SR;
    float mWidth = 0, mHeight = 0; ///< In world units.
};

} // namespace dewdrop
