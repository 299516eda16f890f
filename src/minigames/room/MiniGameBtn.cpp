/*
 * Answers a click on the button by logging it, playing a sound and opening the mini-game choice,
 * all through shared services, so the handler needs no state of its own.
 */
#include "minigames/room/MiniGameBtn.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/panels/GameUI.h"

namespace dewdrop {

namespace {
constexpr std::string_view kTappedEvent = "小游戏按钮点击的次数";
}

DEW_REGISTER(MiniGameBtn)

void MiniGameBtn::Begin()
{
    onMouseClick.Add(this, [](const PointerEvent&) {
        MyFlurry::LogEvent(kTappedEvent);
        AudioManager::Instance().PlaySound(SoundType::clickMiniGameBtn);
        GameUI::Instance().ShowUI(UIPanelEnum::UI_SeleMiniGame);
    });
}

} // namespace dewdrop
