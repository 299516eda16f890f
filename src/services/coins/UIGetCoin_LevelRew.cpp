/*
 * Shows one tier's coin reward, fixed at `Init`, and its progress, redrawn whenever the panel
 * raises `onUpdateProgress`.
 */
#include "services/coins/UIGetCoin_LevelRew.h"

#include "foundation/tools/FindHelper.h"
#include "platform/ui/Text.h"
#include "services/coins/UI_AdGetCoinRecord.h"

namespace dewdrop {

DEW_REGISTER(UIGetCoin_LevelRew)

void UIGetCoin_LevelRew::Init(UI_AdGetCoinRecord& record)
{
    adText = FindHelper::FindChild<Text>(this, "adText");
    checkTf = FindHelper::FindChild(this, "check");
    FindHelper::FindChild<Text>(this, "coinText")->text = std::to_string(rewardCoin);
    record.onUpdateProgress.Add(this, &UIGetCoin_LevelRew::UpdateProgress);
}

void UIGetCoin_LevelRew::UpdateProgress(int watchTimes)
{
    checkTf->SetActive(watchTimes >= adTimes);
    // The count is capped at the goal: for a tier of 3, two videos show "2/3" and five show "3/3"
    // with the check mark.
    adText->text = fmt::format("{}/{}", std::min(watchTimes, adTimes), adTimes);
}

} // namespace dewdrop
