/*
 * Runs the panel where watched videos climb a ladder of coin tiers. The count lives in the saved
 * record: `Show` reads it and broadcasts it to the tiers and the bar through `onUpdateProgress`,
 * and `Reward` raises it after an earned video. A tier whose number equals the new count pays its
 * coins, and a finished round starts again from zero. Both the reward and the close button leave
 * through `CloseUI`.
 */
#include "services/coins/UI_AdGetCoinRecord.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/panels/CT_CoinPanel.h"
#include "foundation/panels/GameUI.h"
#include "foundation/panels/UIScrollUtil.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/tools/FindHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "services/ads/AdMobRewardedAds.h"
#include "services/coins/UIGetCoin_LevelRew.h"

namespace dewdrop {

namespace {

constexpr int kVideosInARound = 8;
constexpr float kSpentButtonAlpha = 0.4f;
constexpr std::string_view kVideoWatchedEvent = "惊喜冲刺激励视频按钮点击的次数";
constexpr std::string_view kTierPaidEvent = "惊喜冲刺领取{0}次的人数";

} // namespace

DEW_REGISTER(UI_AdGetCoinRecord)

void UI_AdGetCoinRecord::Init()
{
    using FindHelper::FindChild;
    Base::Init();
    confirmBtn = FindChild<Button>(panelTf, "confirmBtn");
    scrollRect = FindChild<ScrollView>(panelTf, "Scroll View");
    const Ref<Object> progressPar = FindChild(scrollRect, "progressPar");
    progressImg = FindChild<Image>(progressPar, "progressImg");
    handleRTf = RectTransform::Of(FindChild(progressPar, "handle"));

    levelRews = scrollRect->content->object().GetAllInChildren<UIGetCoin_LevelRew>(Search::All);
    // The tiers are found and subscribed before `Show` raises the first event, so that one call
    // redraws the whole ladder.
    for (const Ref<UIGetCoin_LevelRew>& tier : levelRews)
        tier->Init(*this);
    onUpdateProgress.Add(this, &UI_AdGetCoinRecord::UpdateProgress);
    confirmBtn->onClick.Add(this, &UI_AdGetCoinRecord::ConfirmBtnClick);
    FindChild<Button>(this, "closeBtn")->onClick.Add(this, &UI_AdGetCoinRecord::CloseBtnClick);
}

void UI_AdGetCoinRecord::Show(const PanelArgs& args)
{
    Base::Show(args);
    // `Reward` pays into this panel, so it is settled at each opening: the caller's if given,
    // otherwise the one in the scene.
    coinPanel = args.coinPanel ? args.coinPanel : FindInScene<CT_CoinPanel>();
    const int watchTimes = SavedRecord().coinAdWatchTimes;
    onUpdateProgress(watchTimes);
    // At the start of a round the count is 0; if no tier has that number, the view goes to the
    // tier for the first video.
    if (const auto current = TierAt(watchTimes) ? TierAt(watchTimes) : TierAt(1))
        UIScrollUtil::Nevigate(scrollRect, current);
}

void UI_AdGetCoinRecord::Hide()
{
    Base::Hide();
    // `ConfirmBtnClick` switches the button off, and an alert or an unearned video brings no
    // callback to switch it on. Hiding the panel makes it usable again.
    OfferVideo(true);
}

Ref<UIGetCoin_LevelRew> UI_AdGetCoinRecord::TierAt(int watchTimes) const
{
    // The match is exact, not "at least": with tiers at 1 and 3, a count of 2 gives null.
    const auto tier =
        std::ranges::find(levelRews, watchTimes, [](const auto& each) { return each->adTimes; });
    return tier == levelRews.end() ? nullptr : *tier;
}

void UI_AdGetCoinRecord::UpdateProgress(int watchTimes)
{
    const Ref<UIGetCoin_LevelRew> tier = TierAt(watchTimes);
    progressImg->fillAmount = tier ? tier->reward_progress : 0;
    // The handle follows the filled part of the bar: a fill of 0.5 on a bar 400 high puts it at
    // 200.
    handleRTf->SetAnchoredY(progressImg->fillAmount * progressImg->GetRect().Size().y);
}

void UI_AdGetCoinRecord::OfferVideo(bool offer)
{
    confirmBtn->interactable = offer;
    confirmBtn->Get<CanvasGroup>()->alpha = offer ? 1 : kSpentButtonAlpha;
}

void UI_AdGetCoinRecord::ConfirmBtnClick()
{
    // Done before the request, so a second tap cannot queue another video.
    OfferVideo(false);
    AdMobRewardedAds::Instance().ShowAds(CallBack<>(this, &UI_AdGetCoinRecord::Reward));
}

void UI_AdGetCoinRecord::Reward()
{
    MyFlurry::LogEvent(kVideoWatchedEvent);
    // A damaged record may hold any number.
    int& watchTimes = SavedRecord().coinAdWatchTimes;
    // This writes through the reference into the saved record. A stored 7 becomes 8; a damaged -5
    // is read as 0 and becomes 1, and 50 is read as 8, becomes 9 and is wrapped to 0 below.
    watchTimes = std::clamp(watchTimes, 0, kVideosInARound) + 1;
    if (const Ref<UIGetCoin_LevelRew> tier = TierAt(watchTimes)) {
        MyFlurry::LogEvent(fmt::format(kTierPaidEvent, watchTimes));
        // Sent before the wrap below, so the last tier shows 8 of 8 and not an empty ladder.
        onUpdateProgress(watchTimes);
        coinPanel->GetCoinEff(tier->rewardCoin);
    }
    // The wrap comes after the payment, because `TierAt` needs the full count to find the last
    // tier.
    if (watchTimes >= kVideosInARound)
        watchTimes = 0;
    CloseUI();
}

void UI_AdGetCoinRecord::CloseBtnClick()
{
    DontDestory::PlayClickSound();
    AudioManager::Instance().PlaySound(SoundType::clickCloseBtn);
    CloseUI();
}

void UI_AdGetCoinRecord::CloseUI()
{
    GameUI::Instance().HideUI(this);
}

} // namespace dewdrop
