/*
 * Manages a pool of rewarded videos, stored by request number. A request reserves an empty slot
 * that `OnLoaded` fills or removes, and `ShowAds` plays the first slot that is ready. The kit's
 * callbacks are brought to the main thread, where they set flags and update the pool. `Tick` then
 * runs the queued follow-ups with the result of the show.
 */
#include "services/ads/AdMobRewardedAds.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyConst.h"
#include "platform/app/MainThread.h"
#include "platform/native/NativeKits.h"
#include "services/ads/AdMobInterstitialAds.h"
#include "services/native/MyAlert.h"

namespace dewdrop {

namespace {
constexpr std::string_view kVideoPlayedEvent = "播放激励视频的次数";
}

void AdMobRewardedAds::InitRewardAds(int adCount)
{
    object().KeepAcrossScenes();
    adsCount = adCount;
    FillPool();
}

void AdMobRewardedAds::FillPool()
{
    for (int i = 0; i < adsCount; ++i)
        RequestRewardedAd();
}

void AdMobRewardedAds::RequestRewardedAd()
{
    if (!NativeKits::Current().consent->CanRequestAds())
        return;
    // Consent that was given in the parents' menu has not started the kit yet.
    AdMobInterstitialAds::DecInitAdmob();

    // Numbers are not reused, so a late answer cannot land in another video's slot. With two
    // videos requested at the start, 0 and 1, the next request gets 2.
    const int slot = requestCount++;
    rewardedAds[slot] = nullptr;
    NativeKits::Current().ads->LoadRewarded(
        MyConst::MyGameId().Ad_video,
        OnMainThread<std::shared_ptr<RewardedAd>, std::string>(
            {this, std::bind_front(&AdMobRewardedAds::OnLoaded, this, slot)}));
}

void AdMobRewardedAds::OnLoaded(int slot, std::shared_ptr<RewardedAd> ad, const std::string& error)
{
    // Success needs both an ad and an empty error; anything else gives the slot up, so that the
    // pool can run empty and be refilled.
    if (ad && error.empty()) {
        rewardedAds[slot] = std::move(ad);
        return;
    }
    Log("A rewarded video failed to load: {}", error);
    rewardedAds.erase(slot);
}

void AdMobRewardedAds::ShowAds(CallBack<bool> call)
{
    // Consent may have been taken back since these were loaded.
    if (!NativeKits::Current().consent->CanRequestAds())
        rewardedAds.clear();
    // Slots that are still loading count as present, so repeated taps do not pile up requests.
    if (rewardedAds.empty())
        FillPool();
    // Pending slots are null and are passed over. A pool refilled just above has nothing to show
    // until its loads report, which leads to the alert.
    for (const auto& [slot, ad] : rewardedAds) {
        if (ad && ad->CanShowAd())
            return Show(slot, std::move(call));
    }
    MyAlert::Instance().ShowAlertDialog(
        {"Connect Error", "Ah-oh! The network is not connected. Please try again!", "OK"});
}

void AdMobRewardedAds::ShowAds(const CallBack<>& call)
{
    ShowAds(CallBack<bool>(this, [call](bool earned) {
        if (earned)
            call();
    }));
}

void AdMobRewardedAds::Show(int slot, CallBack<bool> call)
{
    ChangeAudioVolume(0);
    // Queued ahead of `call`, so the sound is back before the caller's own code runs.
    rewardedAdsQueue.emplace_back(this, [](bool /*earned*/) { ChangeAudioVolume(1); });
    rewardedAdsQueue.push_back(std::move(call));
    MyFlurry::LogEvent(kVideoPlayedEvent);

    const auto earn = [this] { isReward = true; };
    const auto end = [this, slot] { OnShowOver(slot); };
    // A closed video is replaced at once. One that fails to show is dropped without a new request,
    // so the pool shrinks until `ShowAds` finds it empty.
    const auto endAndReplace = [this, slot] {
        OnShowOver(slot);
        RequestRewardedAd();
    };
    rewardedAds[slot]->Show({.onRewardEarned = OnMainThread(CallBack<>(this, earn)),
                             .onClosed = OnMainThread(CallBack<>(this, endAndReplace)),
                             .onFailedToShow = OnMainThread(CallBack<>(this, end))});
}

void AdMobRewardedAds::OnShowOver(int slot)
{
    // The follow-ups wait for the next `Tick`, so a reward reported after the close but before
    // that frame still counts.
    canCallBack = true;
    rewardedAds.erase(slot);
}

void AdMobRewardedAds::Tick()
{
    if (!std::exchange(canCallBack, false))
        return;
    // Both flags are reset as they are read, so one reward is not credited to the next show.
    const bool earned = std::exchange(isReward, false);
    // The queue is emptied before its steps run. A step that starts another show therefore adds to
    // a fresh queue, not to the one being walked.
    for (const CallBack<bool>& step : std::exchange(rewardedAdsQueue, {}))
        step(earned);
}

void AdMobRewardedAds::ChangeAudioVolume(int volume)
{
    AudioManager::Instance().ChangeSoundVolume(static_cast<float>(volume));
    AudioManager::Instance().ChangeMusicVolume(static_cast<float>(volume), false);
}

} // namespace dewdrop
