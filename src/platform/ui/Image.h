#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace dewdrop {

/// `Filled` shows only `fillAmount` of the picture.
DEW_ENUM(ImageType, Simple, Sliced, Tiled, Filled)
/// Where a fill starts. The round ones start at twelve o'clock.
DEW_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise)

/// A picture in UI: a sprite, a raw texture, or with neither its plain colour.
class Image : public Graphic {
public:
    DEW_COMPONENT(Graphic, sprite, type, preserveAspect, fillFrom, fillAmount, pixelScale)

    /// Makes the rectangle follow the picture; see `RectTransform::UseNativeSize`.
    void SetNativeSize() { GetRect().UseNativeSize(); }
    /// Shows a texture in place of a sprite, a texel to a pixel at native size.
    void SetTexture(TexturePtr texture);

    Rect NativeRect() const override;
    void Draw(Painter& painter) override;

    Sprite sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false; ///< Fits the picture into the rectangle, centred.
    FillFrom fillFrom = FillFrom::Left;
    float fillAmount = 1;
    float pixelScale = 1; ///< The size of a sliced picture's borders or a tiled one's tiles.

private:
    Rect PictureRect() const;
    void DrawStraightFill(Painter& painter, const Rect& rect) const;
    void DrawRoundFill(Painter& painter, const Rect& rect) const;
};

} // namespace dewdrop
