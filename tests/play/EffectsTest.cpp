/*
 * Checks three moving pieces of a room: effects that end by themselves, a can that tips and pours
 * while held, and a star that flies to a target. Each test builds its objects in the room, counts
 * callbacks and lets time pass.
 */
#include "platform/physics/Collider.h"
#include "play/PlayTest.h"
#include "play/effects/Effect.h"
#include "play/effects/Move_Star.h"
#include "play/effects/Topple.h"

namespace dewdrop {
namespace {

using EffectsTest = PlayTest;

TEST_F(EffectsTest, EffectEndsOnTimeInAHiddenRoomButNotOnceItIsSwitchedOff)
{
    const Ref<Object> hidden = Add({0, 0}, R"("Effect": {})");
    const Ref<Object> stopped = Add({0, 0}, R"("Effect": {})");
    const Ref<Object> doomed = Add({0, 0}, R"("Effect": {"destroyType": "destroy"})");
    std::vector<Ref<Object>> collected;
    for (const Ref<Object>& effect : {hidden, stopped})
        effect->Get<Effect>()->onCollect.Add(effect, [&, effect] { collected.push_back(effect); });

    stopped->SetActive(false);
    doomed->SetActive(false);
    // Hiding the room leaves the effect itself switched on, so its time runs out as usual. The two
    // switched off directly are not collected, but the one set to be destroyed still goes.
    room->SetActive(false);
    Wait(1.1f);

    EXPECT_THAT(collected, testing::ElementsAre(hidden));
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_FALSE(doomed);
}

TEST_F(EffectsTest, PouringReportsOnlyWhatItStaysOver)
{
    const Ref<Object> can = Template::Load("toys/wateringCan").Instantiate({0, 0, 0}, 0, room);
    Add({1.4f, -1}, R"("FoodTitle": {"foodType": "water"}, "BoxCollider": {})");
    int pours = 0;
    can->Get<Topple>()->onHitIn = {can, [&](Ref<Collider>) { ++pours; }};

    player->Down(player->PointOn(can));
    // Holding the can over the water is not reported at 0.4 s but is by 0.6 s, so a brief pass
    // does not count.
    Wait(0.4f);
    EXPECT_EQ(pours, 0);
    Wait(0.2f);
    EXPECT_EQ(pours, 1);
    // Still held but moved away, the can must not report the water again.
    player->Slide(At(-5, 0), 0.2f);
    Wait(2);
    EXPECT_EQ(pours, 1);
}

TEST_F(EffectsTest, StarArrivesOnceWithoutOvershooting)
{
    const Ref<Move_Star> star = Add({0, 0}, R"("Move_Star": {})")->Get<Move_Star>();
    star->target_Tf = Add({3.2f, 0}, "");
    int arrivals = 0;
    star->onMoveFinished.Add(star, [&] { ++arrivals; });

    // Leaves time after the arrival to reveal a second report or a drift past the target.
    Wait(1);

    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(star, StandsAt(3.2, 0));
}

} // namespace
} // namespace dewdrop
