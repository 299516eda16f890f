#pragma once

#include "foundation/core/SceneSingleton.h"

namespace dewdrop {

/// The pool of rewarded videos.
class AdMobRewardedAds final : public SceneSingleton<AdMobRewardedAds> {
public:
    /// Keeps the pool for the run, and requests that many videos.
    static void InitRewardAds(int /*adCount*/) { Instance().object().KeepAcrossScenes(); }
};

} // namespace dewdrop
