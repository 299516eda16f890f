#pragma once

#include "foundation/core/SceneSingleton.h"

#include <map>

namespace dewdrop {

class RewardedAd;

/// Keeps a few rewarded videos loaded, and shows one on request with the game muted.
class AdMobRewardedAds final : public SceneSingleton<AdMobRewardedAds> {
public:
    /// Keeps the pool for the run, and requests that many videos.
    void InitRewardAds(int adCount);
    /// Does nothing without consent. A load that fails is not tried again.
    void RequestRewardedAd();

    /// `call` is told whether the reward was earned. With no video ready the player gets an alert,
    /// and `call` is never run.
    void ShowAds(CallBack<bool> call);
    /// `call` runs only when the reward was earned.
    void ShowAds(const CallBack<>& call);

    /// Of effects and music alike, without a fade.
    static void ChangeAudioVolume(int volume);

    void Tick() override;

private:
    void FillPool();
    void OnLoaded(int slot, std::shared_ptr<RewardedAd> ad, const std::string& error);
    void Show(int slot, CallBack<bool> call);
    void OnShowOver(int slot);

    int adsCount = 2;
    /// By the number of their request. A slot is empty while its load is pending.
    std::map<int, std::shared_ptr<RewardedAd>> rewardedAds;
    int requestCount = 0;
    /// What follows the shows in progress.
    std::vector<CallBack<bool>> rewardedAdsQueue;
    bool canCallBack = false;
    bool isReward = false;
};

} // namespace dewdrop
