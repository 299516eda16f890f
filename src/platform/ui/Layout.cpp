/*
 * Places the active children of an object in a row, a column or a grid. Rebuild gathers their
 * rectangles, has the subclass arrange cells of those sizes in a block, resizes the frame if
 * asked, and then moves the block into place by the alignment. The last input is kept, so running
 * it every frame costs little while nothing changes.
 */
#include "platform/ui/Layout.h"

#include <glm/vector_relational.hpp>

namespace dewdrop {

DEW_REGISTER(Layout)
DEW_REGISTER(RowLayout)
DEW_REGISTER(ColumnLayout)
DEW_REGISTER(GridLayout)

namespace {

Vec2 Largest(const std::vector<Vec2>& sizes)
{
    Vec2 largest(0);
    for (const Vec2 size : sizes)
        largest = glm::max(largest, size);
    return largest;
}

Rect CellAt(Vec2 topLeft, Vec2 size)
{
    // The y axis points up, so the cell hangs down from its top left corner.
    return {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
}

} // namespace

std::vector<Layout::Item> Layout::GatherItems() const
{
    std::vector<Item> items;
    for (const auto& child : object().OwnedChildren()) {
        if (!child->ActiveSelf())
            continue;
        // Inner layouts go first, because fitting can change the size that is read below.
        if (const auto inner = child->Get<Layout>())
            inner->Rebuild();
        const auto rect = child->Get<RectTransform>();
        items.push_back({child.get(), rect ? rect->LocalRect() : Rect{}});
    }
    return items;
}

void Layout::Rebuild()
{
    if (!Enabled())
        return;
    RectTransform& frame = *RectTransform::Of(this);
    std::vector<Item> items = GatherItems();
    // Positions are not compared, which is why a child that is moved by hand stays there until
    // some size, the order or the frame changes.
    if (items == placed && frame.LocalRect() == placedIn)
        return;

    std::vector<Vec2> sizes;
    sizes.reserve(items.size());
    for (const Item& item : items)
        sizes.push_back(item.rect.Size());
    const std::vector<Rect> cells = Arrange(sizes, frame.Size() - 2.0f * padding);
    Rect block;
    for (const Rect& cell : cells)
        block = block.Including(cell.min).Including(cell.max);

    if (fit) {
        // An axis that was given no size takes the block's too.
        const Vec2 axes = glm::max(FittedAxes(), Vec2(glm::equal(frame.Size(), Vec2(0))));
        // The mask picks by axis: 1 takes the block's size with padding, 0 keeps the frame's own.
        frame.SetSize(glm::mix(frame.Size(), block.Size() + 2.0f * padding, axes));
    }
    // Read again after fitting. With the old rectangle stored, the next call would see a change
    // and place everything again.
    placedIn = frame.LocalRect();
    const Vec2 spare = placedIn.Size() - 2.0f * padding - block.Size();
    const Vec2 shift = placedIn.min + padding + spare * AnchorFraction(alignment) - block.min;
    // Centres are matched instead of origins, so a child's pivot does not shift it within its
    // cell.
    for (size_t i = 0; i < items.size(); ++i)
        items[i].object->SetLocalPosition(shift + cells[i].Center() - items[i].rect.Center());
    placed = std::move(items);
}

std::vector<Rect> RowLayout::Arrange(const std::vector<Vec2>& sizes, Vec2) const
{
    const float height = Largest(sizes).y;
    const float below = 1 - AnchorFraction(alignment).y;
    std::vector<Rect> cells;
    float x = 0;
    for (const Vec2 size : sizes) {
        // A child 40 high in a row 100 high, aligned to the middle, starts at -30 and ends at -70.
        cells.push_back(CellAt({x, (size.y - height) * below}, size));
        x += size.x + spacing.x;
    }
    return cells;
}

std::vector<Rect> ColumnLayout::Arrange(const std::vector<Vec2>& sizes, Vec2) const
{
    const float width = Largest(sizes).x;
    std::vector<Rect> cells;
    float y = 0;
    for (const Vec2 size : sizes) {
        cells.push_back(CellAt({(width - size.x) * AnchorFraction(alignment).x, y}, size));
        y -= size.y + spacing.y;
    }
    return cells;
}

std::vector<Rect> GridLayout::Arrange(const std::vector<Vec2>& sizes, Vec2 room) const
{
    const Vec2 pitch = glm::max(cellSize + spacing, 1.0f);
    // The last column needs no gap after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110, three columns.
    const int fitting = std::max(1, static_cast<int>((room.x + spacing.x) / pitch.x));
    const int perRow = columns > 0 ? columns : fitting;
    std::vector<Rect> cells;
    for (int i = 0; i < std::ssize(sizes); ++i) {
        // With two rows, items 0, 1 and 2 go to the top and bottom of the first column and the top
        // of the second.
        const IVec2 place = rows > 0 ? IVec2(i / rows, i % rows) : IVec2(i % perRow, i / perRow);
        cells.push_back(CellAt(Vec2(place.x, -place.y) * pitch, cellSize));
    }
    return cells;
}

} // namespace dewdrop
