/*
 * Assembles the desktop implementation of each system service into one NativeKits, which owns
 * them.
 */
#include "platform/native/desktop/DesktopKits.h"

#include "platform/native/desktop/DesktopAds.h"
#include "platform/native/desktop/DesktopAnalytics.h"
#include "platform/native/desktop/DesktopConsent.h"
#include "platform/native/desktop/DesktopJava.h"
#include "platform/native/desktop/DesktopReview.h"

namespace dewdrop {

NativeKits MakeDesktopKits()
{
    // Designated initializers must follow the order in which NativeKits declares its members, so a
    // new kit takes the same place in both.
    return {.analytics = std::make_unique<DesktopAnalytics>(),
            .consent = std::make_unique<DesktopConsent>(),
            .ads = std::make_unique<DesktopAds>(),
            .review = std::make_unique<DesktopReview>(),
            .java = std::make_unique<DesktopJava>()};
}

} // namespace dewdrop
