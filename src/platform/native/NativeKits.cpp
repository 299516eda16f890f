#include "platform/native/NativeKits.h"

#include "platform/native/DesktopAnalytics.h"

namespace dewdrop {

NativeKits::NativeKits() : analytics(std::make_unique<DesktopAnalytics>()) {}

} // namespace dewdrop
