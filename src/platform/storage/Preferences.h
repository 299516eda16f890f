#pragma once

#include "platform/storage/Storage.h"

#include <optional>
#include <string>
#include <string_view>

/// Texts kept under keys, each as it is in the file "prefs/<key>" of the data folder, with the last
/// text stored also kept as its backup.
namespace dewdrop::Preferences {

/// The longest text that is read. A saved game is some kilobytes, and grows little in years of
/// play; what is larger was never stored by the game.
inline constexpr std::size_t kMostBytes = 4 << 20;

/// Something stands at the key's place, even something that cannot be read.
bool Has(std::string_view key);
/// What is stored under the key, or why it cannot be read. Says nothing.
Storage::Reading Inspect(std::string_view key);
/// The same of the backup: the last text that `Set` stored, for when the key's own has been
/// damaged since.
Storage::Reading InspectBackup(std::string_view key);
/// Nothing when the key is missing or its file cannot be read, which is reported.
std::optional<std::string> Get(std::string_view key);
std::optional<std::string> GetBackup(std::string_view key);

/// Stores the text, then the same as the backup, and says nothing: it gives the failure, which
/// leaves the old text when it is the key's own.
Storage::Problem Set(std::string_view key, std::string_view text);

/// Keeps a damaged text where `Set` never writes, and gives its path, or why it cannot. Says
/// nothing.
Storage::Kept SetAside(std::string_view key);
Storage::Kept SetAsideBackup(std::string_view key);

} // namespace dewdrop::Preferences
