#pragma once

/// The check for a newer version of the game, which has nothing to do on this platform.
namespace dewdrop::MyVersionChecker {

inline void CheckVersion() {}
inline void HintNewVersion() {}

} // namespace dewdrop::MyVersionChecker
