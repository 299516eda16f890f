#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace dewdrop {

/// A loaded video, which can be shown once.
class RewardedAd {
public:
    /// A show ends with one of the last two.
    struct Listener {
        std::function<void()> onRewardEarned;
        std::function<void()> onClosed;
        std::function<void()> onFailedToShow;
    };

    virtual ~RewardedAd() = default;

    virtual bool CanShowAd() const = 0;
    virtual void Show(Listener listener) = 0;
};

/// The system's advertising service.
class AdKit {
public:
    /// The video, or none and the reason.
    using OnLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::string)>;

    virtual ~AdKit() = default;

    virtual void Initialize() = 0;
    virtual void LoadRewarded(std::string_view adUnit, OnLoaded onLoaded) = 0;
};

} // namespace dewdrop
