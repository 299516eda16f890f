#pragma once

#include "platform/app/Service.h"
#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"
#include "services/promo/data/PromoData.h"

namespace dewdrop {

/// The publisher's cross-promotion data.
class PromoIconManager : public Entity {
public:
    static PromoIconManager& Instance() { return Service<PromoIconManager>(); }

    /// Starts the one request for the data, unless there is no promo host. It is never repeated.
    void DoInit();
    /// A text that cannot be read changes nothing.
    void ParseData(std::string_view text);

    bool Ready() const { return ready; }
    const std::vector<PromoItemData>& GetMoreApps() const { return jsonData.games; }
    /// A fresh mix each time.
    std::vector<PromoItemData> GetLoadingPromo() const { return jsonData.loading.GetList(); }
    void LogEvent(std::string_view name) const;

    Event<std::string_view> AnalyticsListener;
    Event<> OnReady;

private:
    Routine Request(std::string url);

    bool ready = false;
    PromoJsonData jsonData;
};

} // namespace dewdrop
