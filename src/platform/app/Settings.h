#pragma once

#include "platform/core/Json.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The settings of this build: `assets/settings.json`, with the host's settings file laid over it.
/// An override of a kind other than the shipped value's (text for text, and so on) is reported
/// once, and the shipped value stays.
namespace dewdrop::Settings {

/// A settings file is a few lines; anything far larger is not one.
constexpr std::uintmax_t kLargestFile = 4 * 1024 * 1024;

/// The JSON object in a settings file. Nothing, with `error` saying why in a few words, when the
/// file is not a regular file (a pipe, a device), is larger than `kLargestFile`, cannot be read or
/// holds no JSON object. Never waits for a writer.
std::optional<Json> ReadFile(const std::filesystem::path& file, std::string& error);

/// Null when there is no such setting.
const Json& Get(std::string_view key);
/// Empty when there is no such setting.
const std::string& Text(std::string_view key);
/// Overrides a setting for the rest of this run.
void Set(std::string_view key, Json value);

} // namespace dewdrop::Settings
