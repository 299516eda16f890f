/*
 * Carries a tool through its life: taken from the hand, dragged over marks, and sent away when the
 * last one is done. Touch events lead to TouchDown and TouchUp, while OnTouchDrag looks for a mark
 * in reach and passes it to the subclass's Treat. Treatments report back through Finish, which
 * shortens hitTars; that list is also what Goals shows to the hint. An empty list starts Leave,
 * which puts the tool back under the hand and asks the game for the next step.
 */
#include "minigames/treat/Tr_Tool.h"

#include "foundation/rooms/SceneProperty.h"
#include "minigames/treat/Tr_ToolHand.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {

namespace {

constexpr float kTiltSeconds = 0.2f;
constexpr float kSettleSeconds = 0.5f;
constexpr int kInUseOrder = 10;
/// How far below the screen a finished tool sinks, and how fast.
constexpr float kExitDepth = 3.5f;
constexpr float kExitSpeed = 8;

} // namespace

DEW_REGISTER(Tr_Tool)
DEW_REGISTER(Tr_MarkTool)

Tr_Tool::Tr_Tool()
{
    canMove = true;
    // The game's canvas catches every touch, to keep it from the room behind.
    ignoreUI = true;
    touchDownSoundType = SoundType::collectLtool;
}

void Tr_Tool::Begin()
{
    game = GetInParent<TreatArmLegCtrl>();
    defPar = object().Parent();
    MyOnTouchDown.Add(this, &Tr_Tool::TouchDown);
    MyOnTouchUp.Add(this, &Tr_Tool::TouchUp);
}

void Tr_Tool::TouchDown()
{
    // Keeps the grip: the distance between the tool and the finger at the moment of touching.
    offset = object().Position() - startTouchPos_W;
}

void Tr_Tool::Tilt(float degrees)
{
    // A quick press and release would otherwise leave two tweens turning the tool at once.
    rotateTween.Kill();
    rotateTween = Tween::LocalRotateZ(this, degrees, kTiltSeconds);
}

void Tr_Tool::LetGo()
{
    SetCanDrag(false);
    TouchFrame::Instance().RemoveTouchItem_Up(this);
}

void Tr_MarkTool::TouchDown()
{
    Tr_Tool::TouchDown();
    // True when the tool is taken out of the hand, not when it is picked up again between marks.
    // Without the test each new grip would replay the hand's exit.
    if (object().Parent() == defPar) {
        Get<SortingGroup>()->sortingOrder = kInUseOrder;
        game->toolHand->HideHand();
    }
    // Moves the tool out from under the hand, which is sliding away, or under a mark on which it
    // had settled.
    object().SetParent(game->object());
    audioId = AudioManager::Instance().PlaySound(heldSound, true);
}

void Tr_MarkTool::Hush()
{
    // The tool may be deactivated after the audio manager has gone. The exchange forgets the
    // sound, so a second call has no old id to stop.
    if (const Ref<AudioManager> audio = AudioManager::Existing())
        audio->StopSound(std::exchange(audioId, AudioManager::kNoSound));
}

void Tr_MarkTool::OnTouchDrag()
{
    const auto mark = std::ranges::find_if(
        hitTars, [this](const Ref<SpriteRenderer>& target) { return Reaches(*target); });
    if (mark != hitTars.end())
        Treat(*mark);
}

std::vector<Vec2> Tr_MarkTool::Goals() const
{
    std::vector<Vec2> goals;
    for (const Ref<SpriteRenderer>& mark : hitTars)
        goals.push_back(mark->Bounds().Center());
    return goals;
}

void Tr_MarkTool::WearAway(Ref<SpriteRenderer> mark, float seconds)
{
    // With 2 seconds of contact, a frame of 0.1 s takes off 0.05. The floor at 0 makes the last
    // frame land exactly on the value tested below.
    mark->color.a = std::max(mark->color.a - DeltaTime() / seconds, 0.0f);
    if (mark->color.a > 0)
        return;
    game->Celebrate(mark->object().Position());
    Finish(mark);
}

Tween Tr_MarkTool::SettleOn(Ref<SpriteRenderer> mark, Vec3 local)
{
    LetGo();
    // The new parent comes first, because the tween's target is given in the mark's space.
    object().SetParent(mark->object());
    return Tween::LocalMove(this, local, kSettleSeconds);
}

void Tr_MarkTool::Finish(Ref<SpriteRenderer> mark)
{
    // The mark is held by value, so it stays valid after its entry has left the list.
    std::erase(hitTars, mark);
    if (!hitTars.empty())
        return SetCanDrag(true);
    LetGo();
    object().SetParent(game->object());
    // The routine outlasts the tool's deactivation, so it runs on the game.
    game->StartRoutine(Leave());
}

Routine Tr_MarkTool::Leave()
{
    // Counts from a view centred on the origin, where the game puts the camera. With a half height
    // of 5 the tool sinks to -8.5.
    const float exitY = -kExitDepth - SceneProperty::Instance().HalfScreenHeight_World();
    // Speed-based, so the 8 is units per second rather than a duration, and a tool high on the
    // screen takes longer to leave.
    co_await Tween::MoveY(this, exitY, kExitSpeed).SetSpeedBased().SetEase(Ease::InSine);
    PutAway();
    game->NextStep(nextStepType);
}

void Tr_MarkTool::PutAway()
{
    SetActive(false);
    object().SetParent(defPar);
}

} // namespace dewdrop
