/*
 * Carries, taps and waits around the playhouse props in the backyard, then checks poses, active
 * children, sounds and photos. The base fixture has already entered the room and found the cat and
 * the rabbit, so a test starts by placing things. Bring lets the item settle before the next line
 * runs. Counting a sound also clears the record, so two counts in one test never overlap.
 */
#include "journeys/PropsJourney.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace dewdrop {
namespace {

using PlayhouseJourney = PropsJourney;

TEST_F(PlayhouseJourney, CatSleepsUnderTheQuiltUntilItIsLiftedOut)
{
    const Ref<Object> bed = Await("Bed_Vessel");
    const Ref<Object> quilt = bed->Find("quilt");
    Bring(cat, Near(bed, {0, 1}));
    Bring(rabbit, Near(Await("heartChair"), {0, 0.5f}));
    // The sleeping pose is checked after a room switch, so it has to be restored on entry and not
    // merely set by the drop.
    LeaveAndComeBack();
    Visit("bedroom");
    Tap("Click_xdt");
    Wait(2);
    Shot("props-bedroom");
    EXPECT_EQ(cat->GetNowFace(), CharacterFace::shuijiao);
    EXPECT_NEAR(cat->object().Rotation(), 90, 0.1);
    EXPECT_TRUE(bed->Find("Z_Particle")->ActiveSelf());

    TapAt(Near(bed, {0.8f, 1.4f}));
    Wait(0.2f);
    // Comes 0.2 seconds after the first tap at the same spot; the check on the quilt's scale fails
    // if this one is ignored.
    TapAt(Near(bed, {0.8f, 1.4f}));
    Tap("SurgeryComputer");
    Wait(1);
    Shot("props-quilt");
    EXPECT_LT(quilt->LocalScale().x, 0.5f) << "the second tap came too soon to count";
    EXPECT_TRUE(cat->object().IsWithin(bed));
    EXPECT_FALSE(Player::Find("powerLight"));

    Bring(cat, Near(bed, {0, -2}));
    EXPECT_EQ(cat->GetNowFace(), CharacterFace::moren);
    EXPECT_FALSE(bed->Find("Z_Particle")->ActiveSelf());
}

TEST_F(PlayhouseJourney, ReadersOnTheSofaArePhotographed)
{
    const Ref<Object> room = Await("playhouse")->Find("livingRoom");
    const Ref<Object> sofa = room->Find("sofa");
    const Ref<Goods> book = Item("moonBook");
    // Reads the collider afresh at each call, because its width changes when the book goes into
    // the rabbit's hand and again when it is put down.
    const auto width = [&] { return book->Get<BoxCollider>()->Size().x; };
    const float shutWidth = width();
    Bring(cat, Near(sofa, {-0.9f, 0.5f}));
    Bring(rabbit, Near(sofa, {0.9f, 0.5f}));
    Bring(book, Near(rabbit->Find("RArm/HitArmPoint"), {0, -0.4f}));
    EXPECT_GT(width(), shutWidth + 0.3f);

    // With the sofa under the buttons at the screen's edge, which must stay out of the picture.
    Player::PutCamera(Near(sofa).x - 8);
    Step(2);
    // The second tap follows 0.4 seconds after the first, and the pair may leave one photo, not
    // two.
    for (int taps = 0; taps < 2; ++taps) {
        Tap("TakePicture");
        Wait(0.4f);
    }
    Wait(1);
    ASSERT_EQ(Player::FindAll("photo").size(), 1u);
    Player::PutCamera(Near(room).x);
    Step(2);
    Tap("TakePicture");
    Bring(Await("photo"), Near(room, {2.9f, -3}));
    Tap("Port_FishMoveRange");
    Wait(0.3f);
    Shot("props-living-room");

    Bring(book, Near(sofa, {0, -2}));
    EXPECT_NEAR(width(), shutWidth, 0.01);
}

TEST_F(PlayhouseJourney, PlushBearWearsAHatAndGlasses)
{
    const Ref<Object> head = Await("RenModel")->Find("Tou");
    Bring(Await("crown"), Near(head, {0, -0.2f}));
    Bring(Await("heartGlasses"), Near(head, {0, -0.8f}));
    Shot("props-bear");
    EXPECT_TRUE(Await("crown")->IsWithin(head));
    EXPECT_TRUE(Await("heartGlasses")->IsWithin(head));
}

TEST_F(PlayhouseJourney, TelevisionShowsItsFaceInPlaceOfTheEmptyChannel)
{
    const Ref<Object> set = Visit("SwitchScreen");
    // Taps 1, 2 and 4 must leave the face hidden and a sprite on the screen; tap 3 alone shows the
    // face, with no sprite behind it.
    for (int taps = 1; taps <= 4; ++taps) {
        Tap(set);
        Wait(0.5f);
        EXPECT_EQ(set->Find("face")->ActiveSelf(), taps == 3);
        EXPECT_EQ(!set->Find("screen")->Get<SpriteRenderer>()->sprite, taps == 3);
        if (taps == 3)
            Shot("props-television");
    }
}

TEST_F(PlayhouseJourney, TubSoundsOnlyWhileItsWaterRuns)
{
    const Ref<Object> tub = Visit("BathTub");
    // This also clears the sounds, so the count of 1 below belongs to the steps with the cat and
    // the soap.
    EXPECT_EQ(Heard("huasa"), 0);
    Bring(cat, Near(tub, {-0.4f, 1}));
    Bring(Await("soap"), Near(tub, {1.3f, 2}));
    EXPECT_EQ(Heard("huasa"), 1);
    Bring(rabbit, Near(Await("ToiletChair"), {0, 0.5f}));
    Tap(Await("bathroom")->Find("basin"));
    Wait(2.6f);
    Shot("props-bathroom");
    EXPECT_TRUE(tub->Find("Bubble")->ActiveSelf());

    Tap("showerHead");
    EXPECT_FALSE(tub->Find("Waterdrops")->ActiveSelf());
    LeaveAndComeBack();
    // Covers everything since the count of 1: neither the shower head nor coming back into the
    // room may start the sound again.
    EXPECT_EQ(Heard("huasa"), 0);
}

TEST_F(PlayhouseJourney, ToiletFlushesOnlyWhenFree)
{
    const Ref<Object> seat = Await("ToiletChair");
    // The slippers occupy the seat, so the tap that follows must stay silent until they are moved
    // away.
    Bring(Await("slippers"), Near(seat, {0, 1}));
    TapAt(Near(seat, {0, 2.4f}));
    EXPECT_EQ(Heard("toilet"), 0);
    Bring(Await("slippers"), Near(seat, {-3, -2}));
    TapAt(Near(seat, {0, 2.4f}));
    EXPECT_EQ(Heard("toilet"), 1);
}

TEST_F(PlayhouseJourney, RollRunsOutAndGetsOneSheetBackForEachThrownAway)
{
    const Ref<Object> roll = Visit("ToiletPaper");
    const Vec2 bin = Near(Await("bathroom")->Find("bin"), {0, 1.5f});
    // Looks for the sheet anew at each call, since the one found before has been carried off. The
    // result is null once the roll is empty.
    const auto hanging = [&] { return roll->Find("paperSheet"); };
    // The offsets run from -2 to -11, which gives the ten sheets separate places.
    for (int i = 0; i < 10; ++i)
        Bring(hanging(), Near(roll, {-2.0f - static_cast<float>(i), -6}));
    ASSERT_FALSE(hanging());
    Shot("props-paper");

    // The later rounds use sheets that have been through the pool.
    for (int round = 0; round < 3; ++round) {
        const Ref<Object> used = Player::FindAll("paperSheet").back();
        Bring(used, bin);
        Wait(1);
        // Throwing one away and getting one back keeps the total at 10 - 1 + 1 = 10.
        EXPECT_EQ(Player::FindAll("paperSheet").size(), 10u);
    }
}

} // namespace
} // namespace dewdrop
