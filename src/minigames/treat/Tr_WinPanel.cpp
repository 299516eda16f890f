/*
 * Pays out the coins and holds the player on the panel until that is done. Prepare wires the
 * button once; Show locks both ways of closing, starts the coin effect, and unlocks them from its
 * callback.
 */
#include "minigames/treat/Tr_WinPanel.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/panels/CT_CoinPanel.h"
#include "foundation/tools/FindHelper.h"
#include "minigames/treat/TreatArmLegCtrl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dewdrop {

namespace {
constexpr int kRewardCoins = 5;
}

DEW_REGISTER(Tr_WinPanel)

void Tr_WinPanel::Prepare()
{
    closeBtn = FindHelper::FindChild<Button>(this, "dark");
    closeBtn->onClick.Add(this, [this] { GetInParent<TreatArmLegCtrl>()->CloseMiniGame(); });
    FindHelper::FindChild<Text>(this, "titleText")->text = "Get your reward!";
}

void Tr_WinPanel::Show()
{
    SetActive(true);
    // Comes before the payment starts, so that a tap cannot destroy the game, and the coin panel
    // with it, in the middle of the effect.
    AllowClosing(false);
    AudioManager::Instance().PlaySound(SoundType::winPanel);
    GetInParent<TreatArmLegCtrl>()->coinPanel->GetCoinEff(kRewardCoins, std::nullopt,
                                                          {this, [this] { AllowClosing(true); }});
}

void Tr_WinPanel::AllowClosing(bool allow)
{
    // The game's own close button is switched together with this one, or it would offer a way
    // round the wait.
    closeBtn->interactable = allow;
    GetInParent<TreatArmLegCtrl>()->closeBtn->interactable = allow;
    FindHelper::FindChild(this, "tick")->SetActive(allow);
}

} // namespace dewdrop
