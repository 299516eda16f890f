#pragma once

#include <compare>
#include <vector>

namespace dewdrop {

class Object;

/// An object's place in the one draw order: sorting order, then z from far to near, then tree
/// order, a group sorting as one. What is less is drawn first. An object without a renderer stands
/// where one of order 0 would.
class DrawOrder {
public:
    static DrawOrder Of(const Object& object);

    auto operator<=>(const DrawOrder&) const = default;

private:
    struct Rank {
        int sortingOrder = 0;
        float nearness = 0;
        std::vector<int> treePath;

        auto operator<=>(const Rank&) const = default;
    };

    /// The rank of each enclosing group, outermost first, and last the object's own.
    std::vector<Rank> ranks;
};

} // namespace dewdrop
