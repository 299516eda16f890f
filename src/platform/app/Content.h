#pragma once

#include "platform/core/Json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The baked content folder. A path counts from its top ("tables/ClothesData"), ignores case, and
/// may leave the extension out.
namespace dewdrop::Content {

/// Nothing, without complaint, when there is no such file.
std::optional<std::filesystem::path> Locate(std::string_view path);
/// A missing or broken file is reported.
std::optional<std::string> ReadText(std::string_view path);
std::optional<Json> ReadJson(std::string_view path);
/// Every file under `folder`, as sorted paths from that folder, without extensions.
std::vector<std::string> List(std::string_view folder);

} // namespace dewdrop::Content
