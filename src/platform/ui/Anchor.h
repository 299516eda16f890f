#pragma once

#include "platform/scene/Fields.h"

namespace dewdrop {

/// Where in its parent a UI rectangle hangs, in fractions of the parent from the bottom left. On an
/// axis where the two differ, the rectangle stretches with the parent. As a field it is a name
/// such as "topRight" or "fill", a point `[x, y]`, or `[left, bottom, right, top]`.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    Vec2 Stretch() const { return max - min; }
};

inline constexpr Anchor kFillParent{Vec2(0), Vec2(1)};

template <>
struct Codec<Anchor> {
    static bool Read(const Json& json, Anchor& anchor, Reader& reader);
};

} // namespace dewdrop
