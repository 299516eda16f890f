/*
 * Reaches the running host's kits, so callers need no host themselves.
 */
#include "platform/native/NativeKits.h"

#include "platform/app/App.h"

namespace dewdrop {

NativeKits& NativeKits::Current()
{
    return CurrentHost().Native();
}

} // namespace dewdrop
