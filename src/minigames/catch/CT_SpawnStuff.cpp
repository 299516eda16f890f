/*
 * Drops items one by one for as long as its routine runs, each at a random point between two ends
 * and with a random look of the drawn kind. createdStuffs tracks those in the air, and
 * DestroyStuff takes them out of it.
 */
#include "minigames/catch/CT_SpawnStuff.h"

#include "foundation/tools/ObjectPool.h"
#include "minigames/catch/CatchThingCtrl.h"

namespace dewdrop {

namespace {

constexpr int kItemsBeforeRocks = 8;
constexpr float kShortestGapSeconds = 0.5f, kLongestGapSeconds = 1;

StuffType DrawKind(bool allowRocks)
{
    constexpr float food = CatchThingCtrl::foodSpawnRatio, coin = CatchThingCtrl::coinSpawnRatio;
    const float rock = allowRocks ? CatchThingCtrl::rockSpawnRatio : 0;
    if (Random::Chance(rock))
        return StuffType::rock;
    // Food and coins share what rocks leave, in their own proportion: ratios of 0.6 and 0.2 would
    // make food 75% of it.
    return Random::Chance(food / (food + coin)) ? StuffType::food : StuffType::coin;
}

} // namespace

DEW_REGISTER(CT_SpawnStuff)

void CT_SpawnStuff::StartSpawn()
{
    // Stops an earlier routine, so that two never drop side by side; the new one counts from 0 and
    // allows rocks from the ninth item.
    StopSpawn();
    spawnStuffCoro = StartRoutine(SpawnStuff_Coro());
}

Routine CT_SpawnStuff::SpawnStuff_Coro()
{
    for (int count = 0;; ++count) {
        Drop(DrawKind(count >= kItemsBeforeRocks));
        co_await Seconds(Random::Range(kShortestGapSeconds, kLongestGapSeconds));
    }
}

void CT_SpawnStuff::Drop(StuffType kind)
{
    std::vector<StuffConfig> looks = stuffConfigList;
    std::erase_if(looks, [kind](const StuffConfig& look) { return look.stuffType != kind; });

    Vec3 start = cRangeLTf->Position();
    start.x = Random::Range(start.x, cRangeRTf->Position().x);
    const Ref<Object> item = ObjectPool::Instance().CreateObject(
        GetInParent<CatchThingCtrl>()->stuffTemplate, start, this);
    item->SetLocalScale(1);
    createdStuffs.push_back(item->Get<CT_StuffItem>());
    createdStuffs.back()->InitStuff(Random::Pick(looks));
}

void CT_SpawnStuff::DestroyStuff(Ref<CT_StuffItem> item)
{
    std::erase(createdStuffs, item);
    // Stops the fall before the item goes back to the pool.
    item->ResetStuff();
    ObjectPool::Instance().MyDestory(item);
}

} // namespace dewdrop
