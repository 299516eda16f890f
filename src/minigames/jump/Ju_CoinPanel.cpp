/*
 * Shows the saved coin total. CollectACoin adds to both the panel's own count and the saved one,
 * then redraws, as the text does not follow the record.
 */
#include "minigames/jump/Ju_CoinPanel.h"

#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/FindHelper.h"
#include "platform/ui/Text.h"

namespace dewdrop {

DEW_REGISTER(Ju_CoinPanel)

void Ju_CoinPanel::Begin()
{
    coinText = FindHelper::FindChild<Text>(this, "coinText");
    coinEndPoint = object();
    UpdateCoin();
}

void Ju_CoinPanel::UpdateCoin()
{
    coinText->text = std::to_string(SavedRecord().coinNum);
}

void Ju_CoinPanel::CollectACoin()
{
    ++getCoinNum;
    MyDataInfo::Add(SavedRecord().coinNum);
    UpdateCoin();
}

} // namespace dewdrop
