#pragma once

#include "minigames/catch/CT_StuffItem.h"

namespace dewdrop {

/// Drops food, coins and rocks from a line above the screen.
class CT_SpawnStuff final : public Component {
public:
    DEW_COMPONENT(Component, stuffConfigList, cRangeLTf, cRangeRTf)

    /// Every start begins with a spell without rocks.
    void StartSpawn();
    void StopSpawn() const { spawnStuffCoro.Stop(); }
    /// Hands an item back to the pool.
    void DestroyStuff(Ref<CT_StuffItem> item);

    /// The items in the air, oldest first.
    std::vector<Ref<CT_StuffItem>> createdStuffs;

private:
    Routine SpawnStuff_Coro();
    void Drop(StuffType kind);

    /// At least one of each kind.
    std::vector<StuffConfig> stuffConfigList;
    Ref<Object> cRangeLTf, cRangeRTf;
    RoutineHandle spawnStuffCoro;
};

} // namespace dewdrop
