#pragma once

#include "platform/native/AnalyticsKit.h"

#include <memory>

namespace dewdrop {

/// The system's services, as `Service<NativeKits>()`. They start out as the desktop's; another
/// platform or a test puts its own in their place before the first scene loads.
struct NativeKits {
    NativeKits();

    std::unique_ptr<AnalyticsKit> analytics;
};

} // namespace dewdrop
