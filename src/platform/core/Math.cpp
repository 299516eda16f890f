/*
 * Implements the colour parsing and the 2D geometry that need more than a line. Rotate and the
 * rectangle transform build on Affine, whose x and y are the images of the unit axes.
 */
#include "platform/core/Math.h"

#include <charconv>
#include <cstdint>

namespace dewdrop {

std::optional<Color> Color::Parse(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return std::nullopt;
    std::uint32_t packed = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit. For "#ff8000" the packed
    // value becomes ff8000ff, so red and alpha are 1.
    if (std::from_chars(text.data() + 1, end, packed, 16).ptr != end)
        return std::nullopt;
    if (text.size() == 7)
        packed = packed << 8 | 0xff;
    const auto channel = [packed](int shift) { return float(packed >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep)
{
    const float distance = Distance(from, to);
    // Returning the target itself makes the arrival exact. The test for zero keeps a negative step
    // from dividing by it.
    return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

Vec2 Rotate(Vec2 vector, float degrees)
{
    return Affine::From(Vec2(0), degrees, Vec2(1)).ApplyToVector(vector);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
}

Rect Affine::Apply(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    // Each side is the sum of what both axes add to it: a 2 by 2 square turned by 45 degrees gets
    // sides of about 2.83.
    return Rect::Around(Apply(rect.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

Affine Affine::Inverse() const
{
    const float determinant = Determinant();
    if (!std::isnormal(determinant))
        return {.origin = -origin};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverse axes set first. With scale 2 and origin (6, 0) they halve, and the origin
    // becomes (-3, 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

} // namespace dewdrop
