#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files in the player's data folder. A path counts from its top: "promos/data.dat".
/// Every failure is reported, so a caller need only act on it.
namespace dewdrop::Storage {

bool Exists(std::string_view path);
/// The files at the top of the folder whose names end in `suffix`, sorted.
std::vector<std::string> List(std::string_view suffix);
/// Nothing, without complaint, when there is no such file.
std::optional<std::string> Read(std::string_view path);
/// Makes the folders on the way. Failing or killed at any point, it leaves either the old file or
/// the new one.
bool Write(std::string_view path, std::string_view bytes);
/// True when the file is not there afterwards.
bool Remove(std::string_view path);
/// Renames a damaged file to a name that nothing has yet, and gives that path.
std::optional<std::string> SetAside(std::string_view path);

} // namespace dewdrop::Storage
