#pragma once

#include "minigames/boards/DrawingBoard.h"

namespace dewdrop {

class LineStrip;

/// A board that keeps each stroke as a line strip, on a child object of its own. Its brush size is
/// the line's width in world units.
class LineBoard : public DrawingBoard {
public:
    DEW_COMPONENT(DrawingBoard, sounds, sortingOrder)

    void CleanAllLine() override;

protected:
    LineBoard() : DrawingBoard(0.1f) {}

    void BeginStroke(Vec2 pointer) override { CreateANewLine(pointer); }
    void EndStroke() override { ren = nullptr; }

    void CreateANewLine(Vec2 pointer);
    /// False when the pointer is no further than `leastStep` from the line's end.
    bool ExtendLine(Vec2 pointer, float leastStep);

    Ref<LineStrip> ren; ///< The line being drawn.

private:
    SoundType StrokeSound() const override { return Random::Pick(sounds); }

    std::vector<SoundType> sounds;
    std::vector<Ref<Object>> LineObjs; ///< The strokes, oldest first.
    int sortingOrder = 0;              ///< That of the last stroke.
};

/// The plain line board.
class Paint_LineStrip final : public LineBoard {
public:
    DEW_COMPONENT(LineBoard)

private:
    void ContinueStroke(Vec2 pointer) override;
};

} // namespace dewdrop
