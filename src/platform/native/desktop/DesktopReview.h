#pragma once

#include "platform/native/ReviewKit.h"

namespace dewdrop {

/// A store that keeps its review dialog to itself, unless the setting "review" says otherwise.
class DesktopReview final : public ReviewKit {
public:
    void RequestReviewFlow(std::function<void(ReviewError, std::string)> onDone) override;
    void LaunchReviewFlow(const std::string& reviewInfo,
                          std::function<void(ReviewError)> onDone) override;
};

} // namespace dewdrop
