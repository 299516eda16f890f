#pragma once

#include "services/native/MyAlert.h"

/// Asks the player for a good rating.
namespace dewdrop::GetHighPraise {

/// A platform, by the code of its alert's confirm button.
enum class Paltform { ios = MyAlert::ios_confirm, android = MyAlert::android_confirm };

/// Asks with an alert first.
void HighPraise();
/// Opens this app's reviews in that platform's store; any other value does nothing.
void OpenAppStore(Paltform paltform);
void OpenHighPraise();

} // namespace dewdrop::GetHighPraise
