#pragma once

#include "platform/core/Enum.h"

#include <functional>
#include <string>

namespace dewdrop {

DEW_ENUM(ReviewError, NoError, RequestFailed, LaunchFailed)

/// The store's own review dialog. Whether it really appears is up to the store.
class ReviewKit {
public:
    virtual ~ReviewKit() = default;

    /// Gives the information that a launch needs.
    virtual void RequestReviewFlow(std::function<void(ReviewError, std::string)> onDone) = 0;
    virtual void LaunchReviewFlow(const std::string& reviewInfo,
                                  std::function<void(ReviewError)> onDone) = 0;
};

} // namespace dewdrop
