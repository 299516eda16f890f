#pragma once

#include "platform/scene/Component.h"

namespace dewdrop {

class ScrollView;

namespace UIScrollUtil {

/// Scrolls an item's centre to the viewport's, as far as the content's ends allow.
void Nevigate(Ref<ScrollView> list, ObjectOf item);

} // namespace UIScrollUtil

} // namespace dewdrop
