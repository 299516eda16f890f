#pragma once

#include "platform/render/text/TextLayout.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace dewdrop {

/// Places its object's active children, in their order, whenever they or their sizes change. In
/// between they may be moved freely. It never resizes them, and ignores their scale.
class Layout : public Component {
public:
    DEW_COMPONENT(Component, spacing, padding, alignment, fit)

    /// Brings the layout up to date now, without waiting for the end of the frame.
    void Rebuild();

    void Loaded() override { RectTransform::Of(this); }
    void Activate() override { Rebuild(); }
    void LateTick() override { Rebuild(); }

    Vec2 spacing{0};
    Vec2 padding{0}; ///< On both sides of each axis.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// Makes the rectangle as large as what it holds, as a scroll view's content must be.
    bool fit = false;

protected:
    /// A cell for each of `sizes`, in a block whose top left corner is the origin.
    virtual std::vector<Rect> Arrange(const std::vector<Vec2>& sizes, Vec2 room) const = 0;
    /// 1 on each axis that `fit` resizes.
    virtual Vec2 FittedAxes() const = 0;

private:
    struct Item {
        Ref<Object> object;
        Rect rect;

        bool operator==(const Item&) const = default;
    };

    std::vector<Item> GatherItems() const;

    std::vector<Item> placed;
    Rect placedIn;
};

/// Left to right.
class RowLayout final : public Layout {
public:
    DEW_COMPONENT(Layout)

private:
    std::vector<Rect> Arrange(const std::vector<Vec2>& sizes, Vec2 room) const override;
    Vec2 FittedAxes() const override { return {1, 0}; }
};

/// Top to bottom.
class ColumnLayout final : public Layout {
public:
    DEW_COMPONENT(Layout)

private:
    std::vector<Rect> Arrange(const std::vector<Vec2>& sizes, Vec2 room) const override;
    Vec2 FittedAxes() const override { return {0, 1}; }
};

/// Each child in the middle of a cell. With `rows` it fills column by column and grows to the
/// right; otherwise row by row, growing downwards.
class GridLayout final : public Layout {
public:
    DEW_COMPONENT(Layout, cellSize, columns, rows)

    Vec2 cellSize{100};
    int columns = 0; ///< 0 for as many as there is room for.
    int rows = 0;

private:
    std::vector<Rect> Arrange(const std::vector<Vec2>& sizes, Vec2 room) const override;
    Vec2 FittedAxes() const override { return rows > 0 ? Vec2(1, 0) : Vec2(0, 1); }
};

} // namespace dewdrop
