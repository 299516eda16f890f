/*
 * Keeps each line as a child object with its own strip, and grows the strip point by point as the
 * pointer moves.
 */
#include "minigames/boards/LineBoard.h"

#include "platform/render/LineStrip.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {

DEW_REGISTER(LineBoard)
DEW_REGISTER(Paint_LineStrip)

void LineBoard::CreateANewLine(Vec2 pointer)
{
    LineObjs.push_back(Object::Create("line", object()));
    ren = LineObjs.back()->Add<LineStrip>();
    ren->sortingOrder = ++sortingOrder;
    ren->color = choosedColor;
    ren->width = brushSize;
    ren->points = {TouchToWorld(pointer)};
}

bool LineBoard::ExtendLine(Vec2 pointer, float leastStep)
{
    const Vec2 point = TouchToWorld(pointer);
    if (!ren)
        return false;
    std::vector<Vec2>& paintPos = ren->points;
    // The distance is taken from the last kept point, so slow moves add up: with a least step of
    // 0.1, moves of 0.06 and 0.06 along a straight line add one point.
    if (Distance(point, paintPos.back()) <= leastStep)
        return false;
    paintPos.push_back(point);
    return true;
}

void LineBoard::CleanAllLine()
{
    for (const Ref<Object>& line : std::exchange(LineObjs, {}))
        line->Destroy();
}

void Paint_LineStrip::ContinueStroke(Vec2 pointer)
{
    constexpr float kLeastStep = 0.1f;
    ExtendLine(pointer, kLeastStep);
}

} // namespace dewdrop
