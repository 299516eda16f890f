#pragma once

#include "platform/scene/Routine.h"

#include <string>
#include <string_view>

/// The check for a newer version of the game in the iOS store.
namespace dewdrop::MyVersionChecker {

// The game calls these two, which have nothing to do on this platform.
inline void CheckVersion() {}
inline void HintNewVersion() {}

/// Looks the store's version up, and keeps it in the saved record.
Routine GetVersion();
/// The first "version" in the store's answer; empty when there is none.
std::string FindVersion(std::string_view answer);
void RemindUpdate();

} // namespace dewdrop::MyVersionChecker
