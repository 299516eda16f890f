#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Texts kept under keys, each as it is in the file "prefs/<key>" of the data folder.
/// Every failure is reported.
namespace dewdrop::Preferences {

bool Has(std::string_view key);
/// Nothing when the key is missing or its file cannot be read.
std::optional<std::string> Get(std::string_view key);
/// False leaves the old text. A text that was stored is also kept as the backup.
bool Set(std::string_view key, std::string_view text);

/// The last text that `Set` stored, for when the key's own has been damaged since.
std::optional<std::string> GetBackup(std::string_view key);
/// Moves a damaged text out of the way of `Set`, overwriting nothing, and gives its new path.
std::optional<std::string> SetAside(std::string_view key);

} // namespace dewdrop::Preferences
