#pragma once

#include "minigames/boards/DR_Paint_LineStrip.h"
#include "minigames/boards/TextureBoard.h"

namespace dewdrop {

class BoardBrush;

/// The brushes of one board, which stands on its object or below it. At most one is chosen.
class BrushSet : public Component {
public:
    DEW_COMPONENT(Component)

    /// Puts every brush down and, with `canPaint`, picks that one up.
    void ChooseBrush(BoardBrush& brush, bool canPaint);

    std::vector<Ref<BoardBrush>> brushes;

private:
    virtual Ref<DrawingBoard> FindBoard() const = 0;
};

template <class Board>
class BrushSetOf : public BrushSet {
    Ref<DrawingBoard> FindBoard() const override { return GetInChildren<Board>(); }
};

class MyPainter final : public BrushSetOf<Paint> {
public:
    DEW_COMPONENT(BrushSet)
};

class MyPainter_SR final : public BrushSetOf<Paint_SR> {
public:
    DEW_COMPONENT(BrushSet)
};

class MyPaint_Line final : public BrushSetOf<Paint_LineStrip> {
public:
    DEW_COMPONENT(BrushSet)
};

class DR_MyPaint_Line final : public BrushSetOf<DR_Paint_LineStrip> {
public:
    DEW_COMPONENT(BrushSet)
};

} // namespace dewdrop
