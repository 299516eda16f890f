#pragma once

#include "platform/scene/CallBack.h"

#include <string>
#include <variant>

/// The bridge to the publisher's user-account library.
namespace dewdrop::QuenUser {

using Property = std::variant<std::string, int, float, double, bool>;

/// Starts the library, once. If that fails, the operations below that need it fail too.
void DoInit();

/// The user centre.
void ShowUC();
void ShowPrivacy();
void ShowProtocol();
/// Calls back only if a grown-up passes the check.
void ShowParentVerify(const CallBack<>& callback);
/// Asks for the player's agreement to the privacy terms, and calls back once it is given.
void ShowPrivacyAtFirst(const CallBack<>& callback);
/// The library's `needLogin`, as it comes.
bool IsLogined();
void ShowFirstParentSetting();
void LogEvent(const std::string& name);
void LogEvent(const std::string& name, const std::string& propertyName, const Property& value);

} // namespace dewdrop::QuenUser
