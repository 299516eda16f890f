/*
 * Sends the player to this app's store reviews, at once through OpenHighPraise or after an alert
 * through HighPraise. Both end in OpenAppStore, which picks the link by platform.
 */
#include "services/ratings/GetHighPraise.h"

#include "foundation/rooms/DontDestory.h"
#include "services/native/QuenUtils.h"
#include "services/native/StoreLinks.h"

namespace dewdrop::GetHighPraise {

void HighPraise()
{
    // The code of the pressed button can be cast straight to Paltform because the enum takes its
    // values from the alert's codes.
    MyAlert::Instance().ShowAlertDialog(
        QuenUtils::rateUsEn.Strings(),
        {AppOwner(), [](int code) { OpenAppStore(static_cast<Paltform>(code)); }});
}

void OpenAppStore(Paltform paltform)
{
    if (paltform == Paltform::android)
        DontDestory::OpenMarket_Link(StoreLinks::OwnReviews());
    else if (paltform == Paltform::ios)
        DontDestory::OpenMarket_Link(StoreLinks::OwnIosPage() + "?mt=8&action=write-review");
}

void OpenHighPraise()
{
    OpenAppStore(Paltform::android);
}

} // namespace dewdrop::GetHighPraise
