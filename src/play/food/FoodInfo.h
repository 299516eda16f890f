#pragma once

#include "platform/scene/Fields.h"

namespace dewdrop {

/// One row of the recipe table: a food, and for a dish the two foods that it is made of.
struct FoodInfo {
    DEW_RECORD(id, name, cid1, cid2, pic, pic2, state, stack, proc, csy, color, foodType)

    /// Opaque black when the row has no readable colour.
    Color GetColor() const;
    bool IsDish() const;
    bool HasCutForm() const;

    /// A food with a negative one never combines.
    int id = 0;
    std::string name;
    /// The ingredients' ids, in either order.
    int cid1 = 0;
    int cid2 = 0;
    /// Any text marks a dish.
    std::string pic;
    /// Any text marks a food that has a cut form.
    std::string pic2;
    int state = 0;
    /// Not zero for a food that may be cut and piled.
    int stack = 0;
    int proc = 0;
    int csy = 0;
    /// Three, four, six or eight hex digits, with or without a "#".
    std::string color;
    int foodType = 0;
};

} // namespace dewdrop
