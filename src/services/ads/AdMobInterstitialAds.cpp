/*
 * Starts the advertising kit at most once through `DecInitAdmob`, which is tried both at launch
 * and when the consent flow completes. The `started` flag, shared through `Service`, makes the
 * second attempt harmless.
 */
#include "services/ads/AdMobInterstitialAds.h"

#include "platform/native/NativeKits.h"
#include "services/ads/UMPController.h"

namespace dewdrop {

namespace {

struct AdKitState {
    bool started = false;
};

} // namespace

void AdMobInterstitialAds::InitAdmobUMP()
{
    // Subscribed before the flow starts, so its completion cannot be missed.
    UMPController::Instance().OnConsentCompleteEvent.Add(AppOwner(), &DecInitAdmob);
    UMPController::Instance().Start("");
    // Consent kept from an earlier run need not wait for the flow.
    DecInitAdmob();
}

void AdMobInterstitialAds::DecInitAdmob()
{
    if (isInitMobileAdsSDK() || !NativeKits::Current().consent->CanRequestAds())
        return;
    // Set before the kit is initialized, so a further call returns at the check above.
    Service<AdKitState>().started = true;
    InitAdmob();
}

void AdMobInterstitialAds::InitAdmob()
{
    NativeKits::Current().ads->Initialize();
}

bool AdMobInterstitialAds::isInitMobileAdsSDK()
{
    return Service<AdKitState>().started;
}

void AdMobInterstitialAds::InitInterstitialAds(int adCount)
{
    object().KeepAcrossScenes();
    adsCount = adCount;
}

} // namespace dewdrop
