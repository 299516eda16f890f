#pragma once

#include "play/touch/MyCollButton.h"

namespace dewdrop {

class BrushSet;

/// What the brushes of all boards share. A click picks a brush up, which raises it, and another
/// click puts it down again.
class BoardBrush {
public:
    virtual ~BoardBrush() = default;

    void OnClick();
    void SetChoose(bool choosed);

    Ref<BrushSet> myPainter;
    float brushSize = 0; ///< In the unit of its board.
    Color color;
    bool isChoosed = false;

protected:
    static constexpr float kUiLift = 20;
    static constexpr float kWorldLift = 0.2f;

    /// For `Begin`. Any UI button or collider button on `self`'s object clicks the brush.
    void JoinSet(Component& self, float chosenLift);

private:
    Ref<Object> handle;
    Vec3 startLocalPos{0};
    float lift = 0;
};

/// A brush of the UI texture board.
class Brush final : public Component, public BoardBrush {
public:
    DEW_COMPONENT(Component, myPainter, brushSize, color, isChoosed)

    void Begin() override { JoinSet(*this, kUiLift); }
};

/// A brush of the sprite texture board.
class Brush_SR final : public Component, public BoardBrush {
public:
    DEW_COMPONENT(Component, myPainter, brushSize, color, isChoosed)

    void Begin() override { JoinSet(*this, kWorldLift); }
};

/// A brush of the line board: the one kind that can start picked up.
class Brush_Line final : public Component, public BoardBrush {
public:
    DEW_COMPONENT(Component, myPainter, brushSize, color, isChoosed)

    void Begin() override;
};

/// A brush of the magic board.
class DR_Brush_Line final : public MyCollButton, public BoardBrush {
public:
    DEW_COMPONENT(MyCollButton, myPainter, brushSize, color, isChoosed)

    void Begin() override;
};

} // namespace dewdrop
