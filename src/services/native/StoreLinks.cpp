/*
 * Builds store addresses as plain strings from the package id and store host in the settings; it
 * opens nothing itself.
 */
#include "services/native/StoreLinks.h"

#include "foundation/core/MyConst.h"
#include "platform/app/Settings.h"

namespace dewdrop::StoreLinks {

const std::string& OwnPackageId()
{
    return Settings::Text("packageId");
}

std::string PageOf(std::string_view packageId)
{
    return fmt::format("market://details?id={}", packageId);
}

std::string OwnPage()
{
    return PageOf(OwnPackageId());
}

std::string OwnReviews()
{
    // The page's address already has a query, so the parameter joins it with an ampersand.
    return OwnPage() + "&showAllReviews=true";
}

std::string OwnIosPage()
{
    return fmt::format("itms-apps://{}/us/app/id{}", Settings::Text("iosStoreHost"),
                       MyConst::MyGameId().platformID);
}

} // namespace dewdrop::StoreLinks
