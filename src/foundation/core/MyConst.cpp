/*
 * Fetches the build's identifiers and the data folder from the platform on each call, keeping no
 * copy here.
 */
#include "foundation/core/MyConst.h"

#include "platform/app/App.h"
#include "platform/app/Settings.h"

namespace dewdrop::MyConst {

MyID MyGameId()
{
    return {.platformID = Settings::Text("platformID"),
            .Ad_appId = Settings::Text("Ad_appId"),
            .Ad_video = Settings::Text("Ad_video"),
            .Ad_interstitial = Settings::Text("Ad_interstitial"),
            .Ad_banner = Settings::Text("Ad_banner"),
            .Ad_native = Settings::Text("Ad_native"),
            .Ad_splash = Settings::Text("Ad_splash"),
            .Ad_open = Settings::Text("Ad_open")};
}

std::string MyPath()
{
    // Joining an empty name adds a separator at the end, so "data" becomes "data/" and file names
    // can be appended.
    return (CurrentHost().Paths().data / "").string();
}

} // namespace dewdrop::MyConst
