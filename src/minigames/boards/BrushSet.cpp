/*
 * Makes the clicked brush the only chosen one and hands its size and colour to the board.
 */
#include "minigames/boards/BrushSet.h"

#include "minigames/boards/BoardBrush.h"

namespace dewdrop {

DEW_REGISTER(BrushSet)
DEW_REGISTER(MyPainter)
DEW_REGISTER(MyPainter_SR)
DEW_REGISTER(MyPaint_Line)
DEW_REGISTER(DR_MyPaint_Line)

void BrushSet::ChooseBrush(BoardBrush& brush, bool canPaint)
{
    for (const Ref<BoardBrush>& other : brushes)
        other->SetChoose(false);
    const Ref<DrawingBoard> board = FindBoard();
    board->canDraw = canPaint;
    // Putting a brush down leaves the board's size and colour as they were.
    if (!canPaint)
        return;
    brush.SetChoose(true);
    board->brushSize = brush.brushSize;
    board->choosedColor = brush.color;
}

} // namespace dewdrop
