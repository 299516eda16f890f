/*
 * Keeps a bubble on the cabin button with the first coin egg that the player does not own, or none
 * if there is no such egg. The choice is made at the start, at each onUpdateCoin and when the
 * cabin closes.
 */
#include "fairies/cabin/FairyBtn.h"

#include "fairies/bubbles/HintBubble.h"
#include "fairies/cabin/UI_FairyCabin.h"
#include "fairies/eggs/FairyFamily.h"
#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/panels/GameUI.h"
#include "foundation/tools/FindHelper.h"
#include "platform/ui/Button.h"

namespace dewdrop {
namespace {

constexpr std::string_view kCabinOpened = "精灵小屋按钮点击的次数";

} // namespace

DEW_REGISTER(FairyBtn)

void FairyBtn::Begin()
{
    hintBubble = FindHelper::FindChild<FB_HintBubble>(this, "hintBubble");
    Get<Button>()->onClick.Add(this, &FairyBtn::OnClick);
    MyEvent::Instance().onUpdateCoin.Add(this, &FairyBtn::DecShowHintBubble);
    // The event tells only of later changes, so the first choice is made here.
    DecShowHintBubble();
}

// Each call starts the bubble's cycle afresh, even if the egg on offer is the same.
void FairyBtn::DecShowHintBubble()
{
    const FairyType onOffer = FairyFamily::FirstUnowned(EggLockType::coin);
    if (onOffer == FairyType::none)
        hintBubble->HideHint();
    else
        hintBubble->ShowHint(onOffer, 0);
}

void FairyBtn::OnClick()
{
    // Two fingers can be on the button at once.
    if (UI_FairyCabin::instance())
        return;
    MyFlurry::LogEvent(kCabinOpened);
    AudioManager::Instance().PlaySound(SoundType::clickFairyCabinBtn);
    hintBubble->HideHint();
    // The closing callback brings back the bubble that was hidden just before.
    GameUI::Instance().ShowUI(UIPanelEnum::UI_FairyCabin,
                              {.onClose = {this, &FairyBtn::DecShowHintBubble}});
}

} // namespace dewdrop
