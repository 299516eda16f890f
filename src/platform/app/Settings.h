#pragma once

#include "platform/core/Json.h"

#include <string>
#include <string_view>

/// The settings of this build: `assets/settings.json`, with the host's settings file laid over it.
namespace dewdrop::Settings {

/// Null when there is no such setting.
const Json& Get(std::string_view key);
/// Empty when there is no such setting.
const std::string& Text(std::string_view key);
/// Overrides a setting for the rest of this run.
void Set(std::string_view key, Json value);

} // namespace dewdrop::Settings
