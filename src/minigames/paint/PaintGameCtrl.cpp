/*
 * Runs the colouring game from the choice of a picture to the saved result. The pen, the kind of
 * paint and the colour are kept apart, and a change to one of them ends in UpdateDrawMode, which
 * derives the canvas's draw mode and paint colour from all three. Confirming writes the canvas to
 * a numbered PNG, moves the saved record on and closes the game.
 */
#include "minigames/paint/PaintGameCtrl.h"

#include "fairies/eggs/FairyRoom.h"
#include "foundation/analytics/MyFlurry.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/MyExtension.h"
#include "minigames/paint/Pa_Buttons.h"
#include "minigames/painting/PaintImg.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Button.h"

namespace dewdrop {
namespace {

using MyExtension::FindInChild;

constexpr int kReportedPaintings = 20;
/// "People who have coloured N times".
constexpr std::string_view kPaintedEvent = "艺术填色涂{0}次的人数";

std::string FileOf(int paintIndex)
{
    return fmt::format("paint{}.png", paintIndex);
}

} // namespace

DEW_REGISTER(PaintGameCtrl)

bool PaintGameCtrl::SaveTex(const Texture& texture, int paintIndex)
{
    // One side over the limit is enough: 1025x10 is refused although it has few pixels.
    if (glm::any(glm::greaterThan(texture.Size(), kPaintingSize))) {
        ReportError("cannot save {}: {}x{} is larger than a painting", FileOf(paintIndex),
                    texture.Width(), texture.Height());
        return false;
    }
    const std::string png = texture.EncodePng();
    if (png.empty())
        ReportError("cannot encode {}", FileOf(paintIndex));
    return !png.empty() && Storage::Write(FileOf(paintIndex), png);
}

std::optional<std::string> PaintGameCtrl::ReadPainting(int paintIndex)
{
    return Storage::Read(FileOf(paintIndex), kMostPaintingBytes);
}

TexturePtr PaintGameCtrl::DecodePainting(std::string_view png)
{
    TexturePtr picture = Texture::Decode(png, kPaintingSize);
    if (picture) // a frame shows it at a fifth of its size
        picture->filterMode = FilterMode::Trilinear;
    return picture;
}

void PaintGameCtrl::Prepare()
{
    selePanel = FindInChild(this, "selePanel");
    paintPanel = FindInChild(this, "paintPanel");
    paintImg = FindInChild<PaintImg>(paintPanel, "paintImg");
    // PutEraserDown falls back on the first of these, so the panel needs at least one pen, and the
    // first must not be the eraser.
    penBtns = FindInChild(paintPanel, "penPanel")->GetAllInChildren<Pa_PenBtn>(Search::All);
    // Starts from the canvas's own colour, so that a pen chosen before any swatch does not change
    // it.
    nowColor = paintImg->paintColor.ToColor();

    onSelePenBtn.Add(this, &PaintGameCtrl::OnSelePenBtn);
    FindInChild<Button>(this, "backBtn")->onClick.Add(this, &PaintGameCtrl::OnBackClick);
    FindInChild<Button>(paintPanel, "confirmBtn")
        ->onClick.Add(this, &PaintGameCtrl::OnConfirmClick);

    PlayBackgroundLoop(SoundType::paintBg);
    MuteMusic();
}

void PaintGameCtrl::EnterPaint(const Sprite& picture)
{
    paintImg->maskTex = picture;
    if (!picture) {
        // There are no lines to stay inside, so the bucket goes by the paint.
        paintImg->useLockArea = false;
        paintImg->useThreshold = false;
        paintImg->useMaskLayerOnly = false;
    }
    outlines->sprite = picture;
    outlines->SetActive(static_cast<bool>(picture));
    selePanel->SetActive(false);
    paintPanel->SetActive(true);
}

void PaintGameCtrl::OnSelePenBtn(Ref<Pa_PenBtn> pen)
{
    ChangePen(pen->penType);
    paintImg->SetBrushSize(pen->brushSize);
}

void PaintGameCtrl::ChangePen(PenType penType)
{
    nowPenType = penType;
    UpdateDrawMode();
}

void PaintGameCtrl::ChangePenColor(PenColorType colorType)
{
    // Putting the eraser down already updates the canvas once, with the old kind of paint; the
    // update below then applies the new one.
    PutEraserDown();
    nowColorType = colorType;
    UpdateDrawMode();
}

void PaintGameCtrl::SetPaintColor(Color color)
{
    PutEraserDown();
    nowColor = color;
    UpdateDrawMode();
}

void PaintGameCtrl::PutEraserDown()
{
    // Goes through the event instead of setting the pen directly, so that the brush size and the
    // marks on the buttons follow.
    if (nowPenType == PenType::eraser)
        onSelePenBtn(penBtns.front());
}

void PaintGameCtrl::UpdateDrawMode()
{
    const bool erases = nowPenType == PenType::eraser;
    // The eraser has no draw mode here: it is the default stamp in a transparent colour, so a
    // chosen pattern has to be ignored while it is in hand.
    const bool withPattern = nowColorType == PenColorType::pattern && !erases;
    if (nowPenType == PenType::floodfill)
        paintImg->drawMode = withPattern ? DrawMode::FloodFillPattern : DrawMode::FloodFillColor;
    else
        paintImg->drawMode = withPattern ? DrawMode::Pattern : DrawMode::Default;
    // Erased paper must equal untouched paper in every channel, or the bucket would pass it by.
    paintImg->SetPaintColor(erases ? kTransparent : Color32::From(nowColor.WithAlpha(1)));
}

void PaintGameCtrl::OnConfirmClick()
{
    // A click that comes while the game is closing must not save and count the painting again.
    if (IsLeaving())
        return;
    HangPicture();
    CloseMiniGame();
}

void PaintGameCtrl::HangPicture()
{
    MyDataInfo& record = SavedRecord();
    // With 5 frames the indexes 0 to 4 stand. Filling the last one stores 5, which has no frame,
    // so the next painting starts over at 0 and replaces the picture there.
    const bool hasFrame =
        record.nowPaintIndex >= 0 && record.nowPaintIndex < FairyRoom::PaintFrameCount();
    const int index = hasFrame ? record.nowPaintIndex : 0;
    // The record changes only after the file is written, so a failed save is neither counted nor
    // given a frame.
    if (!SaveTex(*paintImg->drawingTexture, index))
        return;

    if (MyDataInfo::Add(record.paintGameWinTimes) <= kReportedPaintings)
        MyFlurry::LogEvent(fmt::format(kPaintedEvent, record.paintGameWinTimes));
    AudioManager::Instance().PlaySound(SoundType::paintFinished);
    FairyRoom::justPaintIndex() = index;
    MyDataInfo::Add(record.nowPaintFrameCount);
    record.nowPaintIndex = index + 1;
    // Comes last, so that the written record holds the new counts and the next index.
    SaveReadInfo::Instance().CreateJson();
}

} // namespace dewdrop
