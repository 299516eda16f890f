/*
 * Checks the rules for letting go of an item: which holder takes it, where it comes to rest, how
 * it falls, and what full holders, bins, pools and conveyors do with it. Some tests ask the rule
 * functions directly from tables of cases; others carry a toy with a simulated finger and wait for
 * the movement to finish. Both kinds use the small room of PlayTest, where toys are 1 wide,
 * holders 2 wide, and the ground is at y -3.
 */
#include "foundation/tools/ObjectPool.h"
#include "play/PlayTest.h"
#include "play/drop/HitSth.h"

namespace dewdrop {
namespace {

using DropRulesTest = PlayTest;
using testing::ElementsAre;

TEST_F(DropRulesTest, ChoosesTheHolder)
{
    struct Holder {
        float y;
        const char* fields;
    };
    const struct {
        const char* name;
        std::vector<Holder> holders;
        float releaseY;
        // An index into holders, or -1 where nobody may take the item.
        int taker;
    } cases[] = {
        {"the later kind among those around", {{0, R"("Mytitle": "shelf")"}, {0, ""}}, 0, 0},
        {"one around before one below", {{0, R"("Mytitle": "shelf")"}, {3, ""}}, 3, 1},
        {"the nearest below", {{-1, R"("Mytitle": "shelf")"}, {1, ""}}, 4, 1},
        {"no kind that the item lacks", {{0, R"("Mytitle": "cup")"}}, 0, -1},
        {"none out of use", {{0, R"("canUseVessel": false)"}, {0, R"("enabled": false)"}}, 0, -1},
        {"onlyInclude not from above", {{0, R"("onlyInclude": true)"}}, 3, -1},
        {"unless it passes things on", {{0, R"("onlyInclude": true, "maxCount": 0)"}}, 3, 0},
        {"which it never does from inside", {{0, R"("maxCount": 0)"}}, 0, -1},
        {"none beyond the ground line", {{-4.5f, ""}}, 0, -1},
        {"unless it is around", {{-4.5f, ""}}, -4, 0},
    };
    const Ref<Goods> toy = AddToy({8, 0});
    for (const auto& each : cases) {
        std::vector<Ref<Vessel>> holders;
        for (const Holder& holder : each.holders)
            holders.push_back(AddHolder({0, holder.y}, holder.fields));

        EXPECT_EQ(HitSth::FindHolder(toy, {0, each.releaseY}),
                  each.taker < 0 ? nullptr : holders[each.taker])
            << each.name;

        // Removed at once, or this case's holders would compete in the next one.
        for (const Ref<Vessel>& holder : holders)
            holder->object().DestroyNow();
    }
}

TEST_F(DropRulesTest, FindsTheRestingPoint)
{
    const std::vector<Vec2> bowl{{-2, 1}, {0, -1}, {2, 1}};
    const struct {
        const char* name;
        const char* fields;
        std::vector<Vec2> surface;
        Vec2 release, rest;
    } cases[] = {
        {"a spot", "", {{0.5f, 0.2f}}, {-1, 3}, {0.5f, 0.2f}},
        {"a slope", "", {{0, 0}, {2, 1}}, {1, 3}, {1, 0.5f}},
        {"wholly over the surface", "", {{0, 0}, {2, 0}}, {5, 3}, {1.5f, 0}},
        {"or only its origin", R"("ObjInVessel": false)", {{0, 0}, {2, 0}}, {5, 3}, {2, 0}},
        {"in the middle of a narrow one", "", {{0, 0}, {0.5f, 0}}, {-1, 3}, {0.25f, 0}},
        {"upright", "", {{1, 0}, {1, 2}}, {0, 3}, {1, 2}},
        {"above an outline", "", bowl, {1, 3}, {1, 1}},
        {"inside it", "", bowl, {1, 0.5f}, {1, 0.5f}},
        {"below it", "", bowl, {1, -2}, {1, 0}},
    };
    const Ref<Goods> toy = AddToy({8, 0});
    // The scale of a carried item. It must not count towards the width, or the toy would rest 0.6
    // from an end instead of 0.5.
    toy->object().SetLocalScale(1.2f);
    for (const auto& each : cases) {
        const Ref<Vessel> holder = AddHolder({0, 0}, each.fields, each.surface);
        EXPECT_LT(Distance(holder->GetEndPosInVessel(toy, Vec3(each.release, 0)), each.rest), 0.001)
            << each.name;
    }
}

TEST_F(DropRulesTest, ItemFallsToTheGroundInsideTheRoomAndLandsOnceUnlessCaught)
{
    const Ref<Goods> toy = AddToy({-30, 1});
    int landings = 0;
    toy->OnFallDown.Add(toy, [&] { ++landings; });

    toy->HitVessel();
    // Still in the air at 0.25 s and down by 1.05 s, reported once.
    Wait(0.25f);
    EXPECT_EQ(landings, 0);
    Wait(0.8f);
    EXPECT_EQ(landings, 1);
    // Half its width, and a button's, in from the room's left end at -20.
    EXPECT_THAT(toy, StandsAt(-17.7, -3));
    // The depth ends up equal to the height it stands at.
    EXPECT_FLOAT_EQ(toy->object().Position().z, -3);

    toy->object().SetPosition(Vec2(0, 1));
    toy->HitVessel();
    // Catches the toy at the start of its second fall, so no further landing may be counted.
    player->Down(At(0, 1));
    Wait(1);
    EXPECT_EQ(landings, 1);
}

TEST_F(DropRulesTest, LowerInAHolderIsDrawnInFront)
{
    const Ref<Goods> toy = AddToy({8, 0});
    // The order is 1000 - 100 * y with the fraction dropped: -0.257 gives 1025.7 and so 1025.
    for (const auto& [y, order] : {std::pair{0.25f, 975}, {0.0f, 1000}, {-0.257f, 1025}}) {
        HitSth::SortingGoods(AddHolder({0, 0}, ""), {0, y, 0}, toy);
        EXPECT_EQ(toy->ThisSortingOrder(), order);
    }
}

TEST_F(DropRulesTest, FullHolderPushesOutItsOldestItemOrRefuses)
{
    const Ref<Vessel> holder = AddHolder({0, 0}, R"("maxCount": 2)");
    const std::vector toys{AddToy({3, -3}), AddToy({5, -3}), AddToy({-4, -3})};
    for (const Ref<Goods>& toy : toys) {
        Carry(toy, {0, 0.9f});
        Wait(1);
    }
    EXPECT_THAT(holder->childGoodss(), ElementsAre(toys[1], toys[2]));
    // The first toy made way for the third and fell to the ground right below the holder.
    EXPECT_THAT(toys[0], StandsAt(0, -3));

    holder->canOverride = false;
    Carry(toys[0], {0, 0.9f});
    EXPECT_THAT(holder->childGoodss(), ElementsAre(toys[1], toys[2]));
}

TEST_F(DropRulesTest, SizeLimitAllowsForTheCarriedScale)
{
    const Ref<Vessel> holder = AddHolder({0, 0}, R"("limitWidth": true)");
    const Ref<Goods> toy = AddToy({8, 0});
    // The carried scale of 1.2 is divided out first: 2.4 / 1.2 = 2 just fits the holder's width of
    // 2, while 2.5 / 1.2 is about 2.08 and does not.
    toy->object().SetLocalScale(2.4f);
    EXPECT_TRUE(holder->CanInVessel(toy));
    toy->object().SetLocalScale(2.5f);
    EXPECT_FALSE(holder->CanInVessel(toy));
}

TEST_F(DropRulesTest, PooledItemDestroyedWhileListedDoesNotBlockItsHolder)
{
    const Ref<Vessel> holder = AddHolder({0, 0}, R"("maxCount": 1, "canOverride": false)");
    const Ref<Object> pooled =
        ObjectPool::Instance().CreateObject(Template::Load("toys/ball"), Vec3(0), holder);
    Step();
    ASSERT_TRUE(holder->IsFull());

    ObjectPool::Instance().MyDestory(pooled);
    // Long enough for the pool to destroy the returned object, as the next check confirms. The
    // holder's list may then hold a dead entry, which must not use up its single place.
    Wait(31);
    ASSERT_FALSE(pooled);

    const Ref<Goods> toy = AddToy({4, -3});
    Carry(toy, {0, 0});
    EXPECT_THAT(holder->childGoodss(), ElementsAre(toy));
}

TEST_F(DropRulesTest, BinSendsAnItemBackToItsHolderOrToThePoolAndKeepsNeither)
{
    const Ref<Vessel> bin = AddHolder({4, 0}, "", {{0, 0}}, "Trash");
    const Ref<Vessel> shelf = AddHolder({-4, 0}, R"("maxCount": 1)");
    // Created as a child of the shelf, which makes the shelf the holder it returns to.
    const Ref<Goods> kept = Template::Load("toys/ball").Instantiate(shelf->object())->Get<Goods>();
    const Ref<Goods> spent = AddToy({0, -3}, R"("canRebuild": false)");

    Carry(spent, {4, 0.5f});
    Carry(kept, {4, 0.5f});
    Wait(1.2f);
    // In between, the item that cannot be rebuilt is switched off, while the other has shrunk to
    // nothing and is yet to reappear on its shelf.
    EXPECT_FALSE(spent->object().ActiveSelf());
    EXPECT_EQ(kept->object().LocalScale(), Vec2(0));

    Wait(2);
    EXPECT_THAT(kept, StandsAt(-4, 0));
    EXPECT_EQ(kept->object().LocalScale(), Vec2(1));
    EXPECT_TRUE(kept->canTouch);
    EXPECT_THAT(shelf->childGoodss(), ElementsAre(kept));
    EXPECT_THAT(bin->childGoodss(), testing::IsEmpty());
}

TEST_F(DropRulesTest, ConveyorCarriesAnItemFromTheNearestStretchToItsEnd)
{
    AddHolder({0, 0}, R"("direction": "left", "speed": 2)", {{-3, 0}, {-2, 1}, {0, 0}, {1, 0}},
              "ConveyorVessel");
    const Ref<Goods> toy = AddToy({4, -3});

    Carry(toy, {0.5f, 0.8f});
    // The toy drops onto the belt at (0.5, 0) in about 0.3 s. At speed 2 it needs 0.25 s for the
    // 0.5 to the bend, then 1.12 s for the slope, which is the root of 5, about 2.24, long.
    Wait(0.3f + 0.25f + 1.12f);
    EXPECT_LT(Distance(toy->object().Position(), {-2, 1}), 0.15);
    // The last stretch is about 1.41 long and takes 0.71 s, so the toy has arrived and must stay
    // at the end.
    Wait(1);
    EXPECT_THAT(toy, StandsAt(-3, 0));
}

} // namespace
} // namespace dewdrop
