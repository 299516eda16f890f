#pragma once

#include <string>
#include <string_view>

namespace dewdrop {

/// The digest as 40 lower-case hex digits. For naming things, not for keeping them safe.
std::string Sha1Hex(std::string_view bytes);

} // namespace dewdrop
