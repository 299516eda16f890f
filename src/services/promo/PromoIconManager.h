#pragma once

#include "platform/app/Service.h"
#include "platform/scene/Event.h"

#include <string_view>

namespace dewdrop {

/// The publisher's cross-promotion data.
class PromoIconManager {
public:
    static PromoIconManager& Instance() { return Service<PromoIconManager>(); }

    /// Starts the one request for the data.
    void DoInit() {}

    /// The data has been received and read.
    bool ready = false;
    Event<std::string_view> AnalyticsListener;
};

} // namespace dewdrop
