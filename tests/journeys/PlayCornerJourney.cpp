/*
 * Tries the props of the backyard, and what becomes of them when the room changes. Characters and
 * things are brought to a place, or held and let go, and the result is read from positions,
 * rotations, active parts and the music. Near gives a place in the room by its offset from an
 * object, while gestures made directly through player need it turned into pixels with ToScreen.
 * Several tests go to the fairy room and come back, because a prop has to show the right state on
 * return without being touched again.
 */
#include "foundation/audio/AudioManager.h"
#include "journeys/PropsJourney.h"
#include "platform/render/SpriteRenderer.h"
#include "play/bodyparts/CharaHandVessel.h"

namespace dewdrop {
namespace {

using PlayCornerJourney = PropsJourney;

TEST_F(PlayCornerJourney, RidersFarLegIsHiddenOnlyOnThePony)
{
    const Ref<Object> pony = Await("Chair_RideHorse");
    const Ref<Object> leg = cat->Find("LLeg");
    Bring(cat, Near(pony, {0, 0.5f}));
    Bring(rabbit, Near(Await("Vessel_Rope"), {0.3f, 1.5f}));
    Enter(SceneNameType::fairyRoom);
    // The leg is hidden only while the pony is in view. On return it must be hidden again,
    // although nobody has seated the cat anew.
    EXPECT_TRUE(leg->ActiveSelf());
    Enter(SceneNameType::backyard);
    Visit("pony");
    Shot("props-pony");
    EXPECT_FALSE(leg->ActiveSelf());
    Bring(cat, Near(pony, {0, -2.5f}));
    EXPECT_TRUE(leg->ActiveSelf());
}

TEST_F(PlayCornerJourney, ASecondClimberTakesTheRopeAndTheFirstDropsInSight)
{
    const Ref<Vessel> rope = Await("Vessel_Rope")->Get<Vessel>();
    Bring(cat, Near(rope, {0.3f, 1.5f}));
    Bring(rabbit, Near(rope, {0.3f, 1.5f}));
    // Both were brought to the same spot, but the rope holds one: the newcomer stays, and the cat
    // must have let go with both hands.
    EXPECT_THAT(rope->childGoodss(), testing::ElementsAre(rabbit));
    EXPECT_FALSE(cat->lArm_Hand->isHang || cat->rArm_Hand->isHang);
    EXPECT_LT(Near(cat).y, Near(rabbit).y - 1) << "on the ground below, in front of the rope";
}

TEST_F(PlayCornerJourney, CartCarriesItsPassengerToTheEndOfTheRail)
{
    const Ref<Object> cart = Await("KuangChe");
    const Vec2 end = Near(Await("rightEnd"));
    Bring(cat, Near(cart, {0, 1}));
    Hold(cart, Near(cart, {2, 3}));
    // The finger went three units up, but the cart stays at the height of the rail.
    EXPECT_NEAR(Near(cart).y, end.y, 0.001);
    EXPECT_NE(cart->Find("WheelR")->Rotation(), 0);
    Shot("props-cart");

    // The camera moves to the end of the rail first, so that the places beyond it are on the
    // screen for the finger.
    Player::PutCamera(end.x);
    player->Slide(player->ToScreen(end + Vec2(2, 0)));
    // Read with the finger two units past the end. Going on to three must not turn the wheel,
    // since the cart already stands at its stop.
    const float wheel = cart->Find("WheelL")->Rotation();
    player->Slide(player->ToScreen(end + Vec2(3, 0)));
    LetGo();
    EXPECT_EQ(cart->Find("WheelL")->Rotation(), wheel);
    EXPECT_NEAR(Near(cat).x, end.x, 0.5);
}

TEST_F(PlayCornerJourney, BalanceTipsToItsLimitWithItsPanLevel)
{
    const Ref<Object> beam = Visit("DragRotate_Balance");
    // Noted because a drag that the beam takes must not pan the room as well.
    const float camera = CameraX();
    player->Drag(player->ToScreen(Near(beam, {1.6f, 0.4f})),
                 player->ToScreen(Near(beam, {0.8f, -2})));
    Shot("props-balance");
    // The finger goes further down than the beam can follow, so it stops at its limit, and the
    // hanger must still hang level.
    EXPECT_NEAR(beam->Rotation(), -22, 0.01);
    EXPECT_NEAR(beam->Find("hanger")->Rotation(), 0, 0.01);
    EXPECT_NEAR(CameraX(), camera, 0.01);
}

TEST_F(PlayCornerJourney, TreasureIsDugOutForGood)
{
    const Ref<Object> pit = Visit("sandPit");
    const Ref<SpriteRenderer> treasure = pit->Find("treasure")->Get<SpriteRenderer>();
    EXPECT_TRUE(treasure->waterLook);
    Bring(treasure, Near(pit, {-0.3f, 2}));
    // More happens at the pit after the treasure is out, and none of it may bring the buried look
    // back.
    Bring(rabbit, Near(pit, {1, 1.2f}));
    Tap("sandCastle");
    Wait(0.3f);
    Shot("props-sand-pit");
    EXPECT_FALSE(treasure->waterLook);
}

TEST_F(PlayCornerJourney, WhatIsLeftInTheFarCornerIsNotHiddenUnderTheShelfButton)
{
    const Ref<Object> button = Await("Open_Btn");
    const Vec2 corner = Near(CombinRoomBase::Current()->Find("Left"), {0.3f, 0.4f});
    // A thing and a character, since both can be left in the corner.
    for (const ObjectOf item : {ObjectOf(Await("guitar")), ObjectOf(rabbit)}) {
        Bring(item, corner);
        const Rect left = *player->RectOf(item);
        EXPECT_FALSE(left.Overlaps(*player->RectOf(button))) << item->Name();
        Hold(item, Near(item, {3, 1}));
        // Moved three units to the right, the item must lie wholly beyond its old rectangle, which
        // proves that the finger got hold of it.
        EXPECT_GT(player->RectOf(item)->min.x, left.max.x) << item->Name() << " can be taken again";
        LetGo();
    }
}

TEST_F(PlayCornerJourney, FishSwimsHomeFromWhereverItIsLetGo)
{
    const Ref<Object> pond = Visit("fishPond");
    const Ref<Object> fish = Await("pufferFish"); // in front of the others
    Hold(fish, Near(pond, {-5, 5}));
    Shot("props-fish");
    // In the hand the fish is a fifth larger, and the negative x mirrors it.
    EXPECT_EQ(fish->LocalScale(), Vec2(-1.2f, 1.2f));
    player->Up();
    Step(2);
    const Vec2 left = Near(fish);
    // For a moment it stays where it was let go, already at its usual size, and only then sets
    // off.
    Wait(0.9f);
    EXPECT_EQ(Near(fish), left);
    EXPECT_EQ(fish->LocalScale(), Vec2(-1, 1));
    Wait(10);
    EXPECT_LT(Distance(Near(fish), Near(pond)), 3);
}

TEST_F(PlayCornerJourney, PoolStopsFillingWhenItsTapIsShut)
{
    const Ref<Object> pool = Await("paddlingPool");
    const Ref<Object> ripples = pool->Find("basin/ripples");
    Bring(cat, Near(pool, {-0.7f, 1.2f}));
    Bring(rabbit, Near(pool->FindDeep("swimRing"), {0, 0.6f}));
    Tap(pool->Find("tap"));
    Wait(2.6f);
    Shot("props-pool");
    EXPECT_EQ(ripples->LocalScale(), Vec2(1));
    // Shut, open and shut again. The number must be odd, because the tap was already opened once
    // above.
    for (int taps = 0; taps < 3; ++taps) {
        Tap(pool->Find("tap"));
        Wait(0.7f);
    }
    Wait(2);
    EXPECT_EQ(ripples->LocalScale(), Vec2(0));
}

TEST_F(PlayCornerJourney, InstrumentPlaysWhileItsPlayerIsInView)
{
    const auto music = [this] {
        // Gives the music time to change before its name is read.
        Wait(2);
        return AudioManager::Instance().GetNowMusicClipName();
    };
    const Ref<Object> stage = Await("stage");
    Bring(cat, Near(stage, {0, 1.5f}));
    Bring(Await("guitar"), Near(cat->Find("RArm/HitArmPoint"), {0, -0.7f}));
    EXPECT_EQ(music(), "catchThingBg");
    Shot("props-stage");

    Enter(SceneNameType::fairyRoom);
    EXPECT_EQ(music(), "bgMusic");
    Enter(SceneNameType::backyard);
    // Coming back is enough to start the tune again; cat and guitar have not been moved.
    EXPECT_EQ(music(), "catchThingBg");
    // With the guitar laid down beside the stage, the usual music returns although the cat still
    // stands there.
    Bring(Await("guitar"), Near(stage, {-2.5f, 1.5f}));
    EXPECT_EQ(music(), "bgMusic");
}

TEST_F(PlayCornerJourney, TapDoorsOpenFirstAndAreShutAgainOnReturn)
{
    for (const char* kind : {"BackDoor", "Main_OpenDoor"}) {
        const Ref<Object> door = Visit(kind);
        Tap(door);
        // Long enough to show that the first tap only opens the door and does not lead away.
        Wait(4);
        Shot(std::string("props-") + kind);
        EXPECT_EQ(Room(), SceneNameType::backyard);
        EXPECT_TRUE(door->Find("open")->ActiveSelf());
        Tap(door);
        WaitForRoom(SceneNameType::fairyRoom);
        Enter(SceneNameType::backyard);
        // Both parts are checked, so the door can be neither half open nor without a picture.
        EXPECT_FALSE(door->Find("open")->ActiveSelf());
        EXPECT_TRUE(door->Find("closed")->ActiveSelf());
    }
    // Unlike the two doors above, this one leads away at the first tap.
    Tap("Main_LoadScene");
    WaitForRoom(SceneNameType::fairyRoom);
}

TEST_F(PlayCornerJourney, CharacterGoesThroughTheArchToVisitTheFairies)
{
    // Carrying the cat into the arch is what changes the room here; nothing else is tapped.
    Bring(cat, Near(Await("DragInDoor"), {0, 0.5f}));
    WaitForRoom(SceneNameType::fairyRoom);
    ASSERT_TRUE(cat->object().ActiveInTree());
    Shot("props-arrival");
    Bring(cat, Near(Await("armchair"), {0, 0.5f}));
    Shot("props-nook");
    // The cat must belong to the armchair in the object tree, not merely stand near it.
    EXPECT_TRUE(cat->object().IsWithin(Await("armchair")));
}

} // namespace
} // namespace dewdrop
