/*
 * Opens the coin wheel from its button and works out from the saved spin days whether today's spin
 * is still free.
 */
#include "services/coins/WheelCoinBtn.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/panels/GameUI.h"
#include "foundation/record/SaveReadInfo.h"
#include "platform/ui/Button.h"

namespace dewdrop {

namespace {
constexpr std::string_view kTappedEvent = "抽奖转盘按钮点击的次数";
}

DEW_REGISTER(WheelCoinBtn)

void WheelCoinBtn::Begin()
{
    Get<Button>()->onClick.Add(this, &OnBtnClick);
    freeHintTf = Find("freeHint");
    // Set once here; the wheel panel hides the mark itself when the free spin is used.
    freeHintTf->SetActive(HasFreeSpin());
}

bool WheelCoinBtn::HasFreeSpin()
{
    // Both sides are cut to the day, so a spin in the morning still matches a check in the
    // evening.
    return std::ranges::count(SavedRecord().getWheelCoinDays, DateTime::Now().Date()) == 0;
}

void WheelCoinBtn::OnBtnClick()
{
    MyFlurry::LogEvent(kTappedEvent);
    AudioManager::Instance().PlaySound(SoundType::clickWheelCoinBtn);
    GameUI::Instance().ShowUI(UIPanelEnum::UI_wheelCoinPanel);
}

} // namespace dewdrop
