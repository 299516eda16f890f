/*
 * Walks the fairy towards a target x and catches what falls into her basket. The pointer handlers
 * set the target, the moving flag and the animation, while Tick takes the step and then looks for
 * catches, so the basket is tested where she now stands. SetPlaying gates both halves. Whatever is
 * caught ends up in the spawner's DestroyStuff, coins by way of their own method.
 */
#include "minigames/catch/CT_Player.h"

#include "foundation/panels/UIHandler.h"
#include "foundation/tools/MyExtension.h"
#include "foundation/tools/RoutineUtils.h"
#include "minigames/catch/CT_SpawnStuff.h"
#include "minigames/catch/CatchThingCtrl.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/ColorTween.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Canvas.h"

namespace dewdrop {

namespace {
constexpr float kBlinkAlpha = 0.4f;
constexpr float kBlinkSeconds = 0.2f;
} // namespace

DEW_REGISTER(CT_Player)

void CT_Player::Begin()
{
    Base::Begin();
    game = GetInParent<CatchThingCtrl>();
    basketColl = FindHelper::FindChild(this, "basket")->Get<Collider>();
    smokePs = FindHelper::FindChild<ParticleSystem>(this, "smokePs");
    // The target starts where she stands, so she stays put until something is aimed at.
    endLPos = object().LocalPosition();
    // This is a distance per tick: with ends at -300 and 300 and a fullDicDuration of 30, she
    // moves 20 each time.
    moveSpeed =
        std::abs(lMoveRange->LocalPosition().x - rMoveRange->LocalPosition().x) / fullDicDuration;

    const auto aimAtFinger = [this](const PointerEvent& finger) {
        AimAt(Canvas::ScreenToWorld(finger.position).x);
    };
    moveUIHandler->onMouseDown.Add(this, aimAtFinger);
    moveUIHandler->onDrag.Add(this, aimAtFinger);
    lBtn->onMouseDown.Add(this, [this](const PointerEvent&) { AimAt(lMoveRange->Position().x); });
    rBtn->onMouseDown.Add(this, [this](const PointerEvent&) { AimAt(rMoveRange->Position().x); });
    for (const Ref<UIHandler>& control : {moveUIHandler, lBtn, rBtn}) {
        control->onMouseDown.Add(this, [this](const PointerEvent&) { SetMoving(true); });
        // Letting go stops her where she is, even short of the target, because Tick walks only
        // while isMove is set.
        control->onMouseUp.Add(this, [this](const PointerEvent&) { SetMoving(false); });
    }
}

void CT_Player::Tick()
{
    if (canMove && isMove)
        Walk();
    DecCatch();
}

void CT_Player::SetPlaying(bool playing)
{
    canMove = canCatch = playing;
    // isMove outlives a stop, so if a control is still held when play resumes, she walks on at
    // once.
    PlayAnim_Walk(isMove);
}

void CT_Player::SetMoving(bool moving)
{
    isMove = moving;
    if (canMove)
        PlayAnim_Walk(moving);
}

void CT_Player::AimAt(float worldX)
{
    const float x = Clamp(worldX, lMoveRange->Position().x, rMoveRange->Position().x);
    // Only x changes, which keeps the walk level in the parent's space.
    endLPos.x = object().Parent()->WorldToLocal({x, 0}).x;
}

void CT_Player::PlayAnim_Walk(bool walk)
{
    Play(canMove && walk ? "zou" : "moren", true);
}

void CT_Player::Walk()
{
    const Vec2 here = object().LocalPosition();
    // Returning before Face leaves her looking the way she came.
    if (here == endLPos)
        return;
    Face(endLPos.x < here.x);
    object().SetLocalPosition(MoveTowards(here, endLPos, moveSpeed));
}

void CT_Player::DecCatch()
{
    const Rect basket = basketColl->Bounds();
    // The loop runs over a copy, since a catch erases the item from createdStuffs.
    for (const Ref<CT_StuffItem>& item : std::vector(game->spawnStuff->createdStuffs)) {
        const Rect bounds = item->Bounds();
        // An item whose centre is below the basket's is missed even if they overlap: with the
        // basket's centre at 100, one at 95 falls on. canCatch is read afresh for each item, so a
        // catch that stops play also spares the rest.
        if (canCatch && basket.Overlaps(bounds) && bounds.Center().y >= basket.Center().y)
            Catch(item);
    }
}

void CT_Player::Catch(Ref<CT_StuffItem> item)
{
    switch (item->stuffType) {
    // A coin destroys itself in there, so going on to DestroyStuff below would hand it back twice.
    case StuffType::coin: return item->MoveToCoinPanel();
    case StuffType::food:
        AudioManager::Instance().PlaySound(SoundType::catchStuff);
        game->onCatchedFood(item);
        break;
    case StuffType::rock:
        smokePs->Play();
        AudioManager::Instance().PlaySound(SoundType::catchRock);
        if (!isInvincible)
            game->GameOver(false);
        break;
    }
    game->spawnStuff->DestroyStuff(item);
}

void CT_Player::TurnInvincible(float seconds)
{
    // Ends a running spell first, or its timer would cut the new one short: 5 seconds renewed
    // after 3 last until 8.
    QuitInvincible();
    isInvincible = true;
    fadeTween = ColorTween::Fade(skGra, kBlinkAlpha, kBlinkSeconds)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(kForever, LoopType::Yoyo);
    invincibleCoro = RoutineUtils::ThisDelayCall(this, seconds, [this] { QuitInvincible(); });
}

void CT_Player::QuitInvincible()
{
    isInvincible = false;
    invincibleCoro.Stop();
    fadeTween.Kill();
    // The blink can be killed at any alpha between 0.4 and 1, so full opacity is restored by hand.
    MyExtension::SetColorA(skGra, 1);
}

} // namespace dewdrop
