/*
 * Turns pointer events on the board's collider into strokes, whose drawing is left to the subclass
 * hooks. A press opens a stroke only if drawing is allowed and no UI is under the pointer;
 * isInStroke remembers that, so a refused press leads to no drawing and no EndStroke.
 */
#include "minigames/boards/DrawingBoard.h"

#include "foundation/rooms/DontDestory.h"
#include "platform/input/Input.h"
#include "play/camera/MoveCam.h"

namespace dewdrop {

DEW_REGISTER(DrawingBoard)

void DrawingBoard::ColliderDown()
{
    const Vec2 pointer = Input::Current().PointerPosition();
    if (!canDraw || DontDestory::IsPointerHitUI(pointer))
        return;
    isInStroke = true;
    MoveCam::Instance().SetCanUse(false);
    if (const SoundType sound = StrokeSound(); sound != SoundType::none)
        audioId = AudioManager::Instance().PlaySound(sound, true);
    BeginStroke(pointer);
}

void DrawingBoard::ColliderDrag()
{
    if (isInStroke && canDraw)
        ContinueStroke(Input::Current().PointerPosition());
}

void DrawingBoard::ColliderUp()
{
    StopStrokeSound();
    // Not `canDraw`: another finger may have put the brush down meanwhile.
    if (!std::exchange(isInStroke, false))
        return;
    MoveCam::Instance().canUse = true;
    EndStroke();
}

void DrawingBoard::Deactivate()
{
    StopStrokeSound();
    isInStroke = false;
}

void DrawingBoard::StopStrokeSound()
{
    // The id goes back to kNoSound, so a later stop does not reach for a sound that has already
    // ended.
    if (const Ref<AudioManager> audio = AudioManager::Existing())
        audio->StopSound(std::exchange(audioId, AudioManager::kNoSound));
}

} // namespace dewdrop
