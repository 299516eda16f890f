#pragma once

#include "platform/render/atlas/AtlasFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace dewdrop {

/// One sprite, cut from its sheet.
struct Cut {
    std::string id;
    AtlasShape shape;
    /// Compressed premultiplied RGBA, bottom row first.
    std::string texels;
};

/// The form in which a sheet's cuts are kept between bakes.
std::string WriteCuts(const std::vector<Cut>& cuts);
std::vector<Cut> ReadCuts(const std::string& bytes);

std::string Compress(std::string_view bytes);
std::string Decompress(std::string_view bytes, std::size_t size);

} // namespace dewdrop
