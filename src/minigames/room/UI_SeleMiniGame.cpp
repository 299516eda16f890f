/*
 * Refreshes the locks of the game cards at each Show and starts the game whose card was tapped.
 * EnterMiniGame hides the panel, then enters the game directly or opens the fairy picker first.
 * The picker's callback stores the fairy in a shared Choice and goes on to the game, or shows this
 * panel again if nobody was chosen.
 */
#include "minigames/room/UI_SeleMiniGame.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/panels/GameUI.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/FindHelper.h"
#include "minigames/room/SeleGameCard.h"
#include "platform/ui/Button.h"

namespace dewdrop {

namespace {

using enum MiniGameRoom::MiniGameType;

// Held by Service and not by the panel, so the choice can be read without a panel at hand.
struct Choice {
    FairyType fairy = FairyType::a1;
};

/// Two of the games each wait for one fairy, or her egg.
bool IsLocked(MiniGameRoom::MiniGameType type)
{
    // The save is asked at each call, so a fairy gained since the last Show unlocks her game when
    // the panel is next shown.
    switch (type) {
    case paintGame: return !SavedRecord().FindFairy(FairyType::a2);
    case catchThingGame: return !SavedRecord().FindFairy(FairyType::a3);
    default: return false;
    }
}

} // namespace

DEW_REGISTER(UI_SeleMiniGame)

FairyType& UI_SeleMiniGame::nowSeleFairyType()
{
    return Service<Choice>().fairy;
}

void UI_SeleMiniGame::Init()
{
    Base::Init();
    FindHelper::FindChild<Button>(this, "closeBtn")->onClick.Add(this, [this] {
        AudioManager::Instance().PlaySound(SoundType::clickCloseBtn);
        GameUI::Instance().HideUI(this);
    });
    gameCards = object().GetAllInChildren<SeleGameCard>();
    for (const Ref<SeleGameCard>& card : gameCards)
        card->Init(this);
}

void UI_SeleMiniGame::Show(const PanelArgs& args)
{
    Base::Show(args);
    for (const Ref<SeleGameCard>& card : gameCards)
        card->InitLocked(IsLocked(card->miniGameType));
}

void UI_SeleMiniGame::EnterMiniGame(MiniGameRoom::MiniGameType type)
{
    GameUI::Instance().HideUI(this);
    if (type != jumpGame && type != catchThingGame)
        return MiniGameRoom::EnterMiniGame(type);

    // The pool may clear this panel away while the picker is open.
    const CallBack<FairyType> onChosen(AppOwner(), [type](FairyType fairy) {
        nowSeleFairyType() = fairy;
        if (fairy == FairyType::none)
            GameUI::Instance().ShowUI(UIPanelEnum::UI_SeleMiniGame);
        else
            MiniGameRoom::EnterMiniGame(type);
    });
    GameUI::Instance().ShowUI(UIPanelEnum::UI_MiniGameSeleFairyPanel, {.onFairyChosen = onChosen});
}

} // namespace dewdrop
