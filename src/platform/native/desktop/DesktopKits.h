#pragma once

#include "platform/native/NativeKits.h"

namespace dewdrop {

/// Services that really work and send nothing anywhere. docs/settings.md says how to make each of
/// them refuse, fail, or answer from another thread.
NativeKits MakeDesktopKits();

} // namespace dewdrop
