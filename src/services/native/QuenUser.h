#pragma once

#include "platform/scene/CallBack.h"

/// The bridge to the maker's user-account plug-in.
namespace dewdrop::QuenUser {

/// Asks for the player's agreement to the privacy terms, and calls back once it is given.
void ShowPrivacyAtFirst(const CallBack<>& callback);

} // namespace dewdrop::QuenUser
