/*
 * Plays with the yard's bubble tub once, then leaves by the door and into a mini-game, and checks
 * the tub after each return. The child count of `spot` shows whether a tub stands there, and the
 * `expectFresh` lambda applies the same checks to both returns.
 */
#include "journeys/Journey.h"
#include "minigames/room/MiniGameRoom.h"
#include "platform/particles/ParticleSystem.h"

namespace dewdrop {
namespace {

using BubbleTubJourney = Journey;

/// The yard's bubble tub is set out afresh on every arrival, and goes with the child's leaving,
/// whether by the door or into a mini-game.
TEST_F(BubbleTubJourney, IsMadeAnewOnEachArrivalAndGoneAfterLeaving)
{
    Play(Records::TutorialDone({}));
    Enter(SceneNameType::backyard);
    const Ref<Object> spot = Await("bubbleSpot");
    const auto tubs = [&] { return spot->ChildCount(); };
    ASSERT_EQ(tubs(), 1);
    const Ref<Object> firstTub = spot->Child(0);
    Player::PutCamera(spot->Position().x);
    Wait(1);
    // Discards the sounds gathered so far, so the later check sees only those of the tap and the
    // drag.
    Take(Happening::Sound);

    Tap(firstTub->Find("tub"));
    const Ref<Object> wand = firstTub->Find("wand");
    const Vec2 heart = wand->Find("ring")->Position();
    player->Drag(player->ToScreen(heart), player->ToScreen(heart + Vec2(2, -1)));
    Wait(0.5f);
    EXPECT_TRUE(firstTub->Find("fountain")->Get<ParticleSystem>()->IsEmitting());
    EXPECT_LT(wand->LocalRotation(), -20);
    EXPECT_GT(wand->Find("ring/trail")->Get<ParticleSystem>()->Particles().size(), 2u);
    EXPECT_THAT(Take(Happening::Sound), testing::IsSupersetOf({"flower", "inWater"}));
    Shot("bubble-tub");

    // The play above left the fountain emitting and the wand turned below -20, so a tub carried
    // over from it would show here.
    const auto expectFresh = [&](const char* after) {
        ASSERT_EQ(tubs(), 1) << after;
        const Ref<Object> tub = spot->Child(0);
        EXPECT_FALSE(tub->Find("fountain")->Get<ParticleSystem>()->IsPlaying()) << after;
        EXPECT_EQ(tub->Find("wand")->LocalRotation(), 0) << after;
    };
    Enter(SceneNameType::fairyRoom);
    // The old reference has gone empty, so the tub itself was destroyed and not merely hidden.
    EXPECT_FALSE(firstTub);
    EXPECT_EQ(tubs(), 0);
    Enter(SceneNameType::backyard);
    expectFresh("the fairy room");

    MiniGameRoom::EnterMiniGame(MiniGameRoom::MiniGameType::searchThingGame);
    WaitForRoom(SceneNameType::miniGame);
    EXPECT_EQ(tubs(), 0);
    MiniGameRoom::ExitMiniGame();
    WaitForRoom(SceneNameType::backyard);
    expectFresh("a mini-game");
}

} // namespace
} // namespace dewdrop
