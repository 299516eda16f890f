#pragma once

#include "minigames/jump/StairsLayout.h"
#include "platform/scene/Component.h"

namespace dewdrop {

/// Builds the tower of stairs, with the goal above it.
class Ju_StairsSpawn final : public Component {
public:
    DEW_COMPONENT(Component, groundLPosY, stairSpacing)

    void CreatStairsRandom();
    /// Builds the config table's first tower instead, of plain stairs.
    void CreatStairs();
    /// The local y of the last row.
    float TopRowY() const;

    void Begin() override;

    /// From column to column, and from row to row.
    Vec2 stairSpacing{180, 260};

private:
    void Build(const std::vector<RowStairsDetail>& rows);
    /// The local position of a place on the grid.
    Vec2 PlaceOf(Int2 pos) const;

    /// The local y of the first row.
    int groundLPosY = -194;
};

} // namespace dewdrop
