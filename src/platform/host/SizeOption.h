#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string_view>

namespace dewdrop {

/// Reads a screen size such as "1280x720". Nothing for any other text, or a size too large to draw.
std::optional<IVec2> ParseScreenSize(std::string_view text);

} // namespace dewdrop
