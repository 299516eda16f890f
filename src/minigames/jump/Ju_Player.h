#pragma once

#include "minigames/jump/StairsLayout.h"
#include "minigames/room/PlayingFairy.h"
#include "platform/tween/Tween.h"

namespace dewdrop {

class Ju_Stair;
class JumpGameCtrl;
struct PointerEvent;

/// The climbing fairy. Each press makes her jump one row up and one column towards the finger.
class Ju_Player final : public PlayingFairy {
public:
    DEW_COMPONENT(PlayingFairy)

    /// -1 is left and 1 is right.
    void Jump(int direction);
    /// Brings her back after a fall.
    void JumpToTarStair(Ref<Ju_Stair> stair);
    /// Off the grid, to a point of the world.
    void JumpToPoint(Vec2 point, CallBack<> onLanded);
    void DropOut();
    void SetCanClick(bool can) { canClick = can; }
    void KillTweens() const;

    void Begin() override;

    /// Where she stands or is jumping to; row 0 is the ground.
    Int2 nowPos{StairsLayout::kStartColumn, 0};

private:
    void MouseDown(const PointerEvent& press);
    void JumpTowards(float worldX);
    /// Leaves her stair for that place on the grid, which may be a gap.
    void Climb(Int2 pos, Ref<Ju_Stair> stair, Vec2 end);
    void Rise(CallBack<> atTheTop);
    void Descend(CallBack<> onLanded);
    void OnTopOfJump();
    void OnLanded();
    Vec2 ToLocal(Vec2 world) const { return object().Parent()->WorldToLocal(world); }

    Ref<JumpGameCtrl> game;
    bool canClick = true;
    bool isJumping = false;
    Ref<Ju_Stair> tarStair;
    /// The one jump that was asked for while she came down.
    CallBack<> onJumpFin;
    Vec2 endLPos{0};
    Tween moveXTween, moveYTween;
};

} // namespace dewdrop
