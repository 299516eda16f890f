#pragma once

#include "minigames/room/PlayingFairy.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

class CatchThingCtrl;
class Collider;
class CT_StuffItem;
class ParticleSystem;
class UIHandler;

/// The fairy with the basket. She walks towards the finger, or while an arrow is held.
class CT_Player final : public PlayingFairy {
public:
    DEW_COMPONENT(PlayingFairy, moveUIHandler, lBtn, rBtn, lMoveRange, rMoveRange, fullDicDuration)

    /// Lets her walk and catch, or stops both.
    void SetPlaying(bool playing);
    /// Rocks do no harm for that long, while she blinks.
    void TurnInvincible(float seconds);
    void QuitInvincible();

    void Begin() override;
    void Tick() override;

private:
    void SetMoving(bool moving);
    void AimAt(float worldX);
    void PlayAnim_Walk(bool walk);
    void Walk();

    /// Catches whatever has fallen into the basket.
    void DecCatch();
    void Catch(Ref<CT_StuffItem> item);

    Ref<UIHandler> moveUIHandler, lBtn, rBtn;
    Ref<Object> lMoveRange, rMoveRange;
    /// The frames that a walk from end to end takes.
    float fullDicDuration = 3;

    Ref<CatchThingCtrl> game;
    Ref<Collider> basketColl;
    Ref<ParticleSystem> smokePs;
    bool isMove = false;
    bool isInvincible = false;
    bool canMove = true;
    bool canCatch = true;
    Vec2 endLPos{0};
    /// Pixels a frame.
    float moveSpeed = 0;
    RoutineHandle invincibleCoro;
    Tween fadeTween;
};

} // namespace dewdrop
