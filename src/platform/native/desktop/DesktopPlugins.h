#pragma once

#include "platform/native/desktop/DesktopJava.h"

/// What the desktop does for each method of the Java libraries that the game calls.
namespace dewdrop::DesktopPlugins {

using Method = JavaValue (*)(DesktopObject& self, const JavaArgs& args);

inline constexpr std::string_view kConstructor = "<init>";
inline constexpr std::string_view kActivity = "android.app.Activity";

bool HasClass(std::string_view className);
/// Null when there is none.
Method FindMethod(std::string_view className, std::string_view method);

} // namespace dewdrop::DesktopPlugins
