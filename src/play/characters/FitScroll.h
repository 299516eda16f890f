#pragma once

#include "platform/physics/ColliderPointer.h"

namespace dewdrop {

class Character;

/// The shelf's row. It keeps its characters centred and evenly spaced, and is as wide as they need.
class FitScroll final : public Component, public ColliderPointerHandler {
public:
    DEW_COMPONENT(Component)

    void Begin() override;
    void ColliderDown() override;
    void ColliderUp() override;

    void Fit() const;
    /// Takes a character in at the place that its x calls for, and moves the others apart.
    void AddCharacter(Ref<Character> character);
    /// Closes the gap of a character that has just left.
    void RemoveCharacter(Ref<Character> character);

    /// The height at which the characters stand.
    float defaultLocalY = 0;

private:
    std::vector<Ref<Character>> Characters() const;
    /// Half of the room that a character takes up in the row.
    static float HalfSlot(const Character& character);
    /// Moves every other character away from the slot of `centre`.
    void Spread(const Character& centre, float distance) const;
};

} // namespace dewdrop
