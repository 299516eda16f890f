/*
 * Leads from the sign to the jump game by way of the fairy choice panel. A press opens the panel,
 * and its answer comes back to StartJumpGame.
 */
#include "minigames/room/EnterJumpMiniGameBtn.h"

#include "foundation/panels/GameUI.h"
#include "minigames/room/UI_SeleMiniGame.h"

namespace dewdrop {

namespace {

void StartJumpGame(FairyType fairy)
{
    if (fairy == FairyType::none)
        return;
    // Set before the game is entered, because PlayingFairy reads it in Begin to dress the fairy.
    UI_SeleMiniGame::nowSeleFairyType() = fairy;
    MiniGameRoom::EnterMiniGame(MiniGameRoom::MiniGameType::jumpGame);
}

} // namespace

DEW_REGISTER(EnterJumpMiniGameBtn)

void EnterJumpMiniGameBtn::Begin()
{
    Base::Begin();
    OnPressClick.Add(this, [this] {
        GameUI::Instance().ShowUI(UIPanelEnum::UI_MiniGameSeleFairyPanel,
                                  {.onFairyChosen = {this, StartJumpGame}});
    });
}

} // namespace dewdrop
