#pragma once

#include "platform/native/AdKit.h"

namespace dewdrop {

/// Serves the packaged clip as every rewarded video. The setting "rewardedVideo" says what fails.
class DesktopAds final : public AdKit {
public:
    void Initialize() override { started = true; }
    void LoadRewarded(std::string_view adUnit, OnLoaded onLoaded) override;

private:
    bool started = false;
};

} // namespace dewdrop
