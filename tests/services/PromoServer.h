#pragma once

#include "platform/render/Sprite.h"
#include "support/LoopbackServer.h"

namespace dewdrop {

/// The publisher's service, with apps numbered from 0. The icon of app N is "/icons/N.png".
class PromoServer : public LoopbackServer {
public:
    static constexpr const char* kPromoPath = "/qrv/getVantorInfo";
    static constexpr const char* kStripsPath = "/qrv/getVantorInfo/";

    /// The loading screen shows the first four. Needs a running app for the pictures.
    explicit PromoServer(int appCount);

    static std::string IconPath(int app) { return fmt::format("/icons/{}.png", app); }
    static std::string Link(int app)
    {
        return fmt::format("market://details?id=com.example.app{}", app);
    }
};

} // namespace dewdrop
