#pragma once

#include <string>

/// What the desktop draws over the game without asking anything.
namespace dewdrop::SystemNotices {

/// A line at the foot of the screen, which goes away by itself.
void ShowToast(const std::string& message, bool isLong);
/// While it is busy, a turning flower keeps all touches from the game.
void SetBusy(bool busy);

} // namespace dewdrop::SystemNotices
