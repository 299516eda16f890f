/*
 * Sends fairy food back to the pantry whenever it is not taken: over the panel it goes straight
 * in, elsewhere it tries the holders first, and a drop to the ground flies it home.
 */
#include "house/pantry/Fp_Food.h"

#include "foundation/panels/GameUI.h"
#include "house/pantry/FoodPanel.h"

namespace dewdrop {
namespace {

FoodPanel& Panel()
{
    return *GameUI::Instance().foodPanel;
}

} // namespace

DEW_REGISTER(Fp_Food)
DEW_REGISTER(DragMoveCam_fpFood)
DEW_REGISTER(FP_FoodBanVessel)

void Fp_Food::OnTouchDrag()
{
    SetEdgeScroll(!Panel().CanEnterBan(this));
}

void Fp_Food::ToHitAllVessel()
{
    if (Panel().CanEnterBan(this))
        Panel().FoodEnterBan(this);
    else
        HitVessel();
}

void Fp_Food::DropInGroundLine(Vec2 /*rayOrigin*/)
{
    Panel().FoodEnterBan(this);
}

void Fp_Food::AppQuit()
{
    // A held piece must be sent off first, as that creates the flight which Complete then ends at
    // once. Its landing counts it into the stock before the game closes.
    if (FingerID != kNoFinger)
        Panel().FoodEnterBan(this);
    move_Tween.Complete();
}

void DragMoveCam_fpFood::MouseDrag()
{
    Scroll(!Panel().isShowingPanel);
}

} // namespace dewdrop
