/*
 * Plays with the toys of two rooms by carrying, holding and tapping them, then checks where each
 * one comes to rest and which sounds and particles answer. A resting place is read from the toy's
 * parentVessel and compared with the object that should hold it. Positions are taken from the live
 * objects before or during a carry, so most drops are relative to furniture rather than fixed
 * points.
 */
#include "journeys/CarryingJourney.h"
#include "platform/particles/ParticleSystem.h"

namespace dewdrop {
namespace {

using ToysJourney = CarryingJourney;

TEST_F(ToysJourney, ToysGoOntoTheShelfAndComeBackFromTheBin)
{
    Play(Records::TutorialDone({}));
    Player::PutCamera(8);
    Step();
    const Ref<Object> shelf = Await("toyShelf");
    const Ref<Goods> duck = Item("duck", shelf);
    const Ref<Goods> teddy = Item("teddy");
    // Kept before the duck moves: the teddy is dropped 2.5 above this spot, and the duck must
    // return to it from the bin.
    const Vec2 ducksPlace = Near(duck);

    Carry(duck, {8, 0});
    EXPECT_NEAR(Near(duck).y, -2.8, 0.01);
    Carry(teddy, ducksPlace + Vec2(0, 2.5f));
    EXPECT_EQ(ObjectOf(teddy->parentVessel), shelf->Find("top"));
    for (const char* instrument : {"drum", "musicBox"}) {
        const Ref<Goods> toy = Item(instrument, shelf);
        Tap(toy);
        EXPECT_TRUE(toy->GetInChildren<ParticleSystem>()->IsPlaying()) << instrument;
        Wait(1);
        EXPECT_EQ(ObjectOf(toy->parentVessel), shelf->Find("low")) << instrument;
    }
    Hold(Item("wand"), {7, 2});
    Shot("toys-shelf");
    LetGo();

    const Ref<Object> bin = Await("bin");
    // The height of the closed lid, taken first as the measure for both the open lid and the shut
    // one.
    const float lidShut = bin->Find("Gaizi")->Position().y;
    player->Down(player->PointOn(duck));
    Step();
    player->Slide({20, 300});
    Wait(2);
    // Worked out only after the hold near the left edge, so that any camera movement during those
    // two seconds is already counted in.
    player->Slide(player->ToScreen(Near(bin, {0.3f, 2.8f})));
    Wait(0.3f);
    EXPECT_GT(bin->Find("Gaizi")->Position().y, lidShut + 0.2f);
    Shot("toys-bin");
    LetGo();
    EXPECT_THAT(Take(Happening::Sound), testing::Contains("PutInTrash"));

    Wait(2);
    // The finger let go over the bin, yet the duck must stand within 0.01 of where it began, not
    // merely exist again.
    EXPECT_LT(Distance(Near(duck), ducksPlace), 0.01);
    EXPECT_FLOAT_EQ(bin->Find("Gaizi")->Position().y, lidShut);
}

TEST_F(ToysJourney, EverythingInTheToyRoomAnswers)
{
    Play(Records::TutorialDone({}));
    Enter(SceneNameType::backyard);
    const Ref<Object> room = Await("toyRoom");
    Player::PutCamera(Near(room).x - 2);
    Step();
    // Reads the holder at the moment of the call, so it must be called after the carry it is to
    // check.
    const auto holderOf = [&](const char* name) {
        return ObjectOf(Item(name, room)->parentVessel);
    };

    Carry(room->Find("ballBasket"), Near(room->Find("hoop"), {0, 0.8f}));
    EXPECT_EQ(ObjectOf(Item("bouncyStar")->parentVessel), room->Find("toyBox"));
    const Ref<Goods> lantern = Item("lantern", room);
    Carry(lantern, Near(room->Find("peg"), {0, -1}));
    // Compares the lantern's originPoint with the hook, because the lantern's own position may lie
    // elsewhere on it.
    EXPECT_LT(Distance(Near(lantern->Find("originPoint")), Near(room->Find("peg/hook"))), 0.01);
    Carry(Item("unicorn", room), Near(room->Find("toadstool"), {0, 1.5f}));
    EXPECT_EQ(holderOf("unicorn"), room->Find("toadstool"));
    Carry(Item("dino", room), Near(room->Find("toyBox"), {-0.6f, 1.8f}));
    EXPECT_EQ(holderOf("dino"), room->Find("toyBox"));

    // Forgets the sounds of the carries above, so the names expected below must come from the taps
    // and the watering can.
    Take(Happening::Sound);
    Tap("bubbleWhale");
    Wait(2);
    for (const char* prop : {"bell", "owl", "wishingMoon", "popper", "piggyBank"})
        Tap(room->FindDeep(prop));
    Hold(Item("wateringCan", room), Near(room, {-7, 0}));
    Shot("toys-room");
    EXPECT_THAT(Take(Happening::Sound),
                testing::IsSupersetOf({"confirm", "niao", "getCoin", "dropWater"}));
    EXPECT_TRUE(Await("bubbleWhale")->GetInChildren<ParticleSystem>()->IsPlaying());
    for (const char* effect : {"comet", "confetti", "coinDrop"})
        EXPECT_TRUE(Await(effect, 0.1f)->Get<ParticleSystem>()->IsPlaying()) << effect;
}

} // namespace
} // namespace dewdrop
