#pragma once

#include "foundation/audio/AudioManager.h"
#include "platform/physics/ColliderPointer.h"

namespace dewdrop {

/// A board in a room that the first finger draws on. The camera holds still during a stroke.
class DrawingBoard : public Component, public ColliderPointerHandler {
public:
    DEW_COMPONENT(Component, canDraw, brushSize, choosedColor)

    /// Wipes the whole drawing.
    virtual void CleanAllLine() = 0;

    void ColliderDown() final;
    void ColliderDrag() final;
    void ColliderUp() final;
    void Deactivate() override;

    bool canDraw = true;
    float brushSize; ///< Each kind of board says in which unit.
    Color choosedColor;

protected:
    explicit DrawingBoard(float brushSize) : brushSize(brushSize) {}

    /// Loops for as long as the stroke lasts.
    virtual SoundType StrokeSound() const = 0;
    // Points are those of the screen.
    virtual void BeginStroke(Vec2 pointer) = 0;
    virtual void ContinueStroke(Vec2 pointer) = 0;
    virtual void EndStroke() {}

private:
    void StopStrokeSound();

    bool isInStroke = false;
    int audioId = AudioManager::kNoSound;
};

} // namespace dewdrop
