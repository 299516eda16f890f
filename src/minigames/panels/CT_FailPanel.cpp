/*
 * Wires the two buttons of a lost run's panel to callbacks that each Show replaces. Show stores
 * both before the panel pops in, a tap passes one of them to Choose, and HidePanel drops the
 * stored pair.
 */
#include "minigames/panels/CT_FailPanel.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/panels/UIHandler.h"
#include "platform/ui/Button.h"

namespace dewdrop {

DEW_REGISTER(CT_FailPanel)

void CT_FailPanel::Prepare()
{
    SetUp({.title = "Try Again！", .bigButton = "Extra Life", .plainButton = "Retry"});
    doubleBtn->onClick.Add(this, [this] { Choose(onRetry); });
    acceptBtn->onMouseClick.Add(this, [this](const PointerEvent&) { Choose(onReStart); });
}

void CT_FailPanel::Show(int coins, int score, int maxScore, CallBack<> onExtraLife,
                        CallBack<> onFreshRun)
{
    onRetry = std::move(onExtraLife);
    onReStart = std::move(onFreshRun);
    PopIn(coins, score, maxScore);
}

void CT_FailPanel::HidePanel()
{
    Base::HidePanel();
    onRetry = onReStart = nullptr;
}

// Takes the callback by value: HidePanel clears both members, so a reference to one of them would
// be empty when it is called.
void CT_FailPanel::Choose(CallBack<> choice)
{
    AudioManager::Instance().PlaySound(SoundType::retryBtn);
    // The choice comes last, because Retry destroys the game and this panel with it.
    HidePanel();
    choice();
}

} // namespace dewdrop
