/*
 * Turns presses into jumps over the grid of stairs, and tells the game when she reaches the last
 * row or falls. A jump goes through Climb and Rise to OnTopOfJump, which lets her descend onto the
 * stair or, over a gap, drop out. nowPos already changes at take-off, so listeners of onJump see
 * the row she is heading for.
 */
#include "minigames/jump/Ju_Player.h"

#include "foundation/panels/UIHandler.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/RoutineUtils.h"
#include "minigames/jump/Ju_Stair.h"
#include "minigames/jump/Ju_StairsSpawn.h"
#include "minigames/jump/JumpGameCtrl.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"

namespace dewdrop {

namespace {
constexpr float kUpSeconds = JumpGameCtrl::jumpUpDuration;
constexpr float kDownSeconds = JumpGameCtrl::jumpDownDuration;
/// How far a jump rises above where it ends.
constexpr float kArc = 50;
constexpr float kFallBelowScreen = 600;
constexpr float kFallSpeed = 600;
constexpr float kFallSeconds = 1;
} // namespace

DEW_REGISTER(Ju_Player)

void Ju_Player::Begin()
{
    Base::Begin();
    game = GetInParent<JumpGameCtrl>();
    endLPos = object().LocalPosition();
    FindHelper::FindChild<UIHandler>(game, "uiHandler")
        ->onMouseDown.Add(this, &Ju_Player::MouseDown);
}

void Ju_Player::MouseDown(const PointerEvent& press)
{
    // A press uses up canClick, which returns at the top of the jump. Presses during the 0.4
    // seconds up are therefore ignored, and the first one during the 0.2 seconds down is queued.
    if (!std::exchange(canClick, false))
        return;
    const float x = Canvas::ScreenToWorld(press.position).x;
    // A queued press keeps its world x, but left or right is decided only on landing, against
    // where she stands then.
    if (isJumping)
        onJumpFin = {this, [this, x] { JumpTowards(x); }};
    else
        JumpTowards(x);
}

void Ju_Player::JumpTowards(float worldX)
{
    Jump(worldX < object().Position().x ? -1 : 1);
}

void Ju_Player::Jump(int direction)
{
    Play("tiao", false);
    skGra->AddAnimation(0, "moren", false);
    Face(direction < 0);

    const Int2 pos{nowPos.x + direction, nowPos.y + 1};
    const Ref<Ju_Stair> stair = game->StairAt(pos);
    // With no stair to aim at, the target is one spacing away from her last one: with a spacing of
    // 180 by 260, a jump to the left ends 180 left and 260 up.
    const Vec2 intoGap = endLPos + game->stairsSpawn->stairSpacing * Vec2(direction, 1);
    Climb(pos, stair, stair ? ToLocal(stair->standPoint->Position()) : intoGap);
}

void Ju_Player::JumpToTarStair(Ref<Ju_Stair> stair)
{
    Climb(stair->mPos, stair, ToLocal(stair->standPoint->Position()));
}

void Ju_Player::JumpToPoint(Vec2 point, CallBack<> onLanded)
{
    // nowPos stays as it is and onJump is not raised, so this jump neither scores nor scrolls.
    endLPos = ToLocal(point);
    Rise({this, [this, onLanded] { Descend(onLanded); }});
}

void Ju_Player::Climb(Int2 pos, Ref<Ju_Stair> stair, Vec2 end)
{
    // The old stair has to forget her now, or its breaking would drop her in the middle of the
    // jump.
    if (tarStair)
        tarStair->PlayerJumpOut();
    isJumping = true;
    nowPos = pos;
    tarStair = stair;
    endLPos = end;
    Rise({this, &Ju_Player::OnTopOfJump});
    // Raised last, because the listeners read the new nowPos.
    game->onJump();
}

void Ju_Player::Rise(CallBack<> atTheTop)
{
    AudioManager::Instance().PlaySound(SoundType::jump);
    KillTweens();
    moveXTween =
        Tween::LocalMoveX(this, endLPos.x, kUpSeconds + kDownSeconds).SetEase(Ease::OutSine);
    moveYTween =
        Tween::LocalMoveY(this, endLPos.y + kArc, kUpSeconds).OnComplete(std::move(atTheTop));
}

void Ju_Player::Descend(CallBack<> onLanded)
{
    moveYTween = Tween::LocalMoveY(this, endLPos.y, kDownSeconds)
                     .SetEase(Ease::InQuad)
                     .OnComplete(std::move(onLanded));
}

void Ju_Player::OnTopOfJump()
{
    if (!tarStair)
        return DropOut();
    canClick = true;
    Descend({this, &Ju_Player::OnLanded});
}

void Ju_Player::OnLanded()
{
    tarStair->PlayerStand(this);
    isJumping = false;
    // Emptied before use, so that the next landing does not repeat the jump. On the last row the
    // queued jump is discarded.
    const CallBack<> queued = std::exchange(onJumpFin, nullptr);
    if (nowPos.y == game->RowCount()) {
        canClick = false;
        game->onGameOver(true);
    } else {
        queued();
    }
}

void Ju_Player::DropOut()
{
    canClick = isJumping = false;
    moveYTween.Kill();
    // Converted at the moment of the fall, because the layer she moves in sinks with each jump
    // while the target is measured from the screen corner.
    const float bottom = ToLocal(game->ldPoint->Position()).y - kFallBelowScreen;
    moveYTween = Tween::LocalMoveY(this, bottom, kFallSpeed).SetSpeedBased().SetEase(Ease::InQuad);
    RoutineUtils::ThisDelayCall(this, kFallSeconds, [this] { game->onGameOver(false); });
}

void Ju_Player::KillTweens() const
{
    moveXTween.Kill();
    moveYTween.Kill();
}

} // namespace dewdrop
