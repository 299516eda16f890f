#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace dewdrop {

/// Folds ASCII letters only.
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
/// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

} // namespace dewdrop
