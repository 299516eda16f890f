/*
 * Parses a screen size, accepting exactly two whole numbers around one `x`.
 */
#include "platform/host/SizeOption.h"

#include "platform/core/Strings.h"
#include "platform/render/Texture.h"

#include <charconv>

namespace dewdrop {

std::optional<IVec2> ParseScreenSize(std::string_view text)
{
    const auto read = [](std::string_view digits, int& side) {
        const char* end = digits.data() + digits.size();
        // "720p" fails because reading stops before the end. An empty or overflowing number leaves
        // `side` at 0, which `side > 0` refuses.
        return std::from_chars(digits.data(), end, side).ptr == end && side > 0 &&
               side <= Texture::kLargestSide;
    };
    const auto sides = Split(text, 'x');
    IVec2 size(0);
    if (sides.size() == 2 && read(sides[0], size.x) && read(sides[1], size.y))
        return size;
    return std::nullopt;
}

} // namespace dewdrop
