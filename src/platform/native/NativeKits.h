#pragma once

#include "platform/native/AdKit.h"
#include "platform/native/AnalyticsKit.h"
#include "platform/native/ConsentKit.h"
#include "platform/native/JavaBridge.h"
#include "platform/native/ReviewKit.h"

#include <memory>

namespace dewdrop {

/// The system's services, which the host owns. They are called on the main thread, and may call
/// back at once or later, on any thread: see `OnMainThread`.
struct NativeKits {
    /// Those of the running app's host.
    static NativeKits& Current();

    std::unique_ptr<AnalyticsKit> analytics;
    std::unique_ptr<ConsentKit> consent;
    std::unique_ptr<AdKit> ads;
    std::unique_ptr<ReviewKit> review;
    std::unique_ptr<JavaBridge> java;
};

} // namespace dewdrop
