/*
 * Connects the `Button`, which this object must carry, to a handler that logs the tap, plays the
 * click sound and opens the `UI_AdGetCoin_record` panel.
 */
#include "services/coins/GetCoinRecBtn.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/panels/GameUI.h"
#include "foundation/rooms/DontDestory.h"
#include "platform/ui/Button.h"

namespace dewdrop {

namespace {
constexpr std::string_view kTappedEvent = "惊喜冲刺按钮点击的次数";
}

DEW_REGISTER(GetCoinRecBtn)

void GetCoinRecBtn::Begin()
{
    Get<Button>()->onClick.Add(this, [] {
        MyFlurry::LogEvent(kTappedEvent);
        DontDestory::PlayClickSound();
        GameUI::Instance().ShowUI(UIPanelEnum::UI_AdGetCoin_record);
    });
}

} // namespace dewdrop
