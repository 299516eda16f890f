#pragma once

#include "foundation/core/SceneSingleton.h"

namespace dewdrop {

/// Sets the advertising kit up, once the player's consent allows it.
class AdMobInterstitialAds final : public SceneSingleton<AdMobInterstitialAds> {
public:
    /// Opens the consent flow and returns at once.
    static void InitAdmobUMP() {}
    static void InitInterstitialAds(int /*adCount*/) {}
};

} // namespace dewdrop
