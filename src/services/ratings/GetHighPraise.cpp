#include "services/ratings/GetHighPraise.h"

#include "foundation/rooms/DontDestory.h"
#include "platform/app/Settings.h"

namespace dewdrop::GetHighPraise {

void OpenHighPraise()
{
    DontDestory::OpenMarket_Link("market://details?id=" + Settings::Text("packageId") +
                                 "&showAllReviews=true");
}

} // namespace dewdrop::GetHighPraise
