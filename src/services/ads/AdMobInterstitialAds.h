#pragma once

#include "foundation/core/SceneSingleton.h"

namespace dewdrop {

/// Starts the advertising kit once consent allows it. The places where an interstitial could stand
/// call `ShowAds`, but the player is never shown one.
class AdMobInterstitialAds final : public SceneSingleton<AdMobInterstitialAds> {
public:
    /// Opens the consent flow and returns at once.
    static void InitAdmobUMP();
    /// Starts the kit if it has not been started and ads may be requested.
    static void DecInitAdmob();
    /// Starts the kit without asking.
    static void InitAdmob();
    static bool isInitMobileAdsSDK();

    void InitInterstitialAds(int adCount);
    /// Goes straight on.
    void ShowAds(const CallBack<>& call = {}) const { call(); }

    int adsCount = 2;
};

} // namespace dewdrop
