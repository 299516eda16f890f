/*
 * Lets toys go at several heights around a seat with the OutBounce easing and times each fall
 * through the seat's onChildAddedFin callback.
 */
#include "minigames/miniplay/MiniPlayVessel.h"

#include "platform/app/Time.h"
#include "play/PlayTest.h"

namespace dewdrop {
namespace {

using MiniPlayVesselTest = PlayTest;

TEST_F(MiniPlayVesselTest, BouncySeatTakesAFallingItemInHalfTheRootOfItsHeight)
{
    const struct {
        const char* name;
        Vec2 above; ///< Where the item is let go, from the seat.
        // Height 4 gives 2 / 2 = 1 s and 0.64 gives 0.8 / 2 = 0.4 s, however far to the side. For
        // 0.3 the rule would give 0.27 s, but the hop takes 0.35 s.
        float seconds;
    } cases[] = {
        {"from straight above", {0, 4}, 1},
        {"from far to the side", {3, 0.64f}, 0.4f},
        {"from low down it hops", {3, 0.3f}, 0.35f},
    };
    const Ref<Vessel> seat =
        AddHolder({0, 0}, R"("putInEase": "OutBounce")", {{0, 0}}, "Chair_mini");
    for (const auto& each : cases) {
        const Ref<Goods> toy = AddToy(each.above);
        // Stays 0 if the callback never runs, which fails the time check.
        double settledAt = 0;
        seat->onChildAddedFin.Add(toy, [&settledAt](Ref<Goods>) { settledAt = GameTime(); });
        const double start = GameTime();
        seat->InVessel(toy, toy->object().Position());
        Wait(1.5f);

        EXPECT_NEAR(settledAt - start, each.seconds, 0.03) << each.name;
        EXPECT_THAT(toy, StandsAt(0, 0)) << each.name;
        // Frees the seat for the next case.
        toy->OutVessel(false);
        toy->object().DestroyNow();
    }
}

} // namespace
} // namespace dewdrop
