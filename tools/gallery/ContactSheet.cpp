/*
 * Lays out labelled pictures in rows and photographs them with a camera of its own. Adding places
 * each cell at a pen that moves right, and down when a row is full; printing closes the last row,
 * sizes the camera to the pen's depth and captures, which draws the stored cells.
 */
#include "ContactSheet.h"

#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/text/TextLayout.h"

namespace dewdrop {

namespace {

constexpr float kGap = 8;
constexpr float kLabelHeight = 22;
constexpr float kNarrowestCell = 130;
// Two of the widest pictures share a row: 1920 / 2 - 16 = 944, and twice 944 + 8 is 1904.
constexpr Vec2 kLargestPicture{float(ContactSheet::kWidth) / 2 - 2 * kGap, 620};
constexpr float kPivotArm = 11;
constexpr Color kInk{0.36f, 0.25f, 0.4f, 1};
constexpr Color kPivotInk{1, 0, 0.2f, 0.8f};
/// Keeps whatever else is in the scene off the sheet.
constexpr int kOwnLayer = 31;

} // namespace

void ContactSheet::Add(const Sprite& sprite, std::string label, bool marksPivot)
{
    const Vec2 room = kLargestPicture / sprite.PixelSize();
    // Pictures shrink but never grow, and keep their proportions. One of 1888x620 has room for 0.5
    // by 1, so it becomes 944x310.
    const Vec2 size = glm::round(sprite.PixelSize() * std::min({1.f, room.x, room.y}));
    const float width = std::max(size.x, kNarrowestCell);
    if (pen.x + width + kGap > kWidth)
        EndRow();
    // Y grows upwards, so rows go into the negative. The label takes the top of the cell, and the
    // picture hangs below it.
    const Rect labelBox{pen + Vec2(kGap, -kLabelHeight), pen + Vec2(kGap + width, 0)};
    const Vec2 low(std::floor(labelBox.Center().x - size.x / 2), labelBox.min.y - size.y);
    cells.push_back({sprite, {low, low + size}, marksPivot, std::move(label), labelBox});
    pen.x += width + kGap;
    rowHeight = std::max(rowHeight, kLabelHeight + size.y + kGap);
}

void ContactSheet::AddHeading(std::string text)
{
    // The first call closes the row before the heading, and the one at the end closes the
    // heading's own.
    EndRow();
    rowHeight = kLabelHeight + kGap;
    cells.push_back(
        {.label = "<size=24>" + text, .labelBox = {pen - Vec2(0, rowHeight), {kWidth, pen.y}}});
    EndRow();
}

void ContactSheet::EndRow()
{
    pen = {0, pen.y - rowHeight};
    rowHeight = 0;
}

TexturePtr ContactSheet::Print(Color background)
{
    // The pen only moves down when a row ends, so without this the last row would be missing from
    // the height.
    EndRow();
    // An empty sheet still gets a height of one pixel.
    const Vec2 size(kWidth, std::max(-pen.y, 1.f));
    SetActive(true);
    object().SetLayer(kOwnLayer);
    // Cells are laid out in pixels, and this scale brings them to world units for the camera.
    object().SetLocalScale(1 / kPixelsPerUnit);
    const Ref<Camera> camera = Object::Create("sheetCamera")->Add<Camera>();
    camera->layers = {kOwnLayer};
    camera->background = background;
    camera->orthographicSize = size.y / 2 / kPixelsPerUnit;
    camera->object().SetPosition(Vec2(size.x, -size.y) / 2.f / kPixelsPerUnit);
    // A sheet taller than a texture may be is scaled down in both directions: at twice the limit,
    // it is captured at half size.
    return camera->Capture(size * std::min(1.f, Texture::kLargestSide / size.y));
}

void ContactSheet::Draw(Painter& painter)
{
    constexpr TextStyle kLabelStyle{.fontSize = 16, .bestFit = true};
    for (const Cell& cell : cells) {
        painter.DrawStretched(cell.sprite, cell.picture, kWhite);
        TextLayout::Of(cell.label, kLabelStyle, cell.labelBox).Draw(painter, kInk);
        if (!cell.marksPivot)
            continue;
        // The pivot is a fraction of the picture's size, so the mark also fits pictures that were
        // shrunk.
        const Vec2 pivot = cell.picture.min + cell.picture.Size() * cell.sprite.Pivot();
        painter.FillRect(Rect::Around(pivot, {kPivotArm, 1}), kPivotInk);
        painter.FillRect(Rect::Around(pivot, {1, kPivotArm}), kPivotInk);
    }
}

} // namespace dewdrop
