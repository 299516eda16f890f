#pragma once

#include "minigames/room/MiniGameCtrl.h"
#include "platform/render/Sprite.h"

namespace dewdrop {

class Image;
class PaintImg;
class Pa_PenBtn;
class Pa_PenColorPageBtn;

/// The colouring game: choose a picture, colour it, and have it hung in the fairy room.
class PaintGameCtrl final : public MiniGameCtrl {
public:
    DEW_COMPONENT(MiniGameCtrl, outlines)
    DEW_NESTED_ENUM(PenType, defaultBrush, floodfill, eraser)
    DEW_NESTED_ENUM(PenColorType, color, pattern)

    /// Empty while the game is not running.
    static Ref<PaintGameCtrl> instance() { return FindInScene<PaintGameCtrl>(); }

    /// On failure, which is reported, the older picture of that number stays.
    static bool SaveTex(const Texture& texture, int paintIndex);
    /// A saved picture; null when its file is missing or unreadable.
    static TexturePtr ReadTex(int paintIndex);

    void Prepare() override;

    /// An empty picture is the blank sheet.
    void EnterPaint(const Sprite& picture);
    void ChangePen(PenType penType);
    void ChangePenColor(PenColorType colorType);
    void SetPaintColor(Color color);
    void OnConfirmClick();
    void OnBackClick() { CloseMiniGame(); }

    Event<Ref<Pa_PenBtn>> onSelePenBtn;
    Event<Ref<Pa_PenColorPageBtn>> onSwitchPenColorPage;
    Ref<PaintImg> paintImg;

private:
    void OnSelePenBtn(Ref<Pa_PenBtn> pen);
    void UpdateDrawMode();
    /// Choosing a colour means wanting to paint with it.
    void PutEraserDown();
    void HangPicture();

    /// Shows the picture's lines once more above the paint, which runs under their soft edges.
    Ref<Image> outlines;

    Ref<Object> selePanel;
    Ref<Object> paintPanel;
    std::vector<Ref<Pa_PenBtn>> penBtns;
    PenType nowPenType = PenType::defaultBrush;
    PenColorType nowColorType = PenColorType::color;
    Color nowColor;
};

} // namespace dewdrop
