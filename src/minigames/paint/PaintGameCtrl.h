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

    /// The canvas that the game paints: the colouring pages and the blank sheet are this size, so
    /// no saved picture is larger.
    static constexpr IVec2 kPaintingSize{1024, 768};
    /// A PNG of a saved picture is no larger than its filtered rows, a byte a row more than its
    /// texels, and a little framing: even noise, which the encoder stores as it is, stays below.
    static constexpr std::size_t kMostPaintingBytes =
        std::size_t(kPaintingSize.y) * (1 + 4 * std::size_t(kPaintingSize.x)) * 65 / 64 + 65536;

    /// On failure, which is reported, the older picture of that number stays. A texture larger
    /// than `kPaintingSize` is not saved, since it would never be read.
    static bool SaveTex(const Texture& texture, int paintIndex);
    /// The file of a saved picture; nothing when it is missing, unreadable or larger than
    /// `kMostPaintingBytes`, which is read no further and reported.
    static std::optional<std::string> ReadPainting(int paintIndex);
    /// The picture in such a file, on any thread; null when it is none, or larger than a painting.
    static TexturePtr DecodePainting(std::string_view png);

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
