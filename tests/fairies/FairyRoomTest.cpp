/*
 * Plays the fairy room: eggs in their row, paintings in their frames, and the machine that makes
 * an egg from two fairies. The tests begin with a record and then tap, carry fairies or place them
 * on the stands directly. Much of what they check is timing, so the waits between steps are part
 * of the test.
 */
#include "fairies/eggs/FairyRoom.h"

#include "fairies/FairyPlay.h"
#include "fairies/eggs/FairyEgg.h"
#include "fairies/eggs/FairyFamily.h"
#include "fairies/eggs/HatchEggCtrl.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Storage.h"
#include "play/holders/Vessel.h"
#include "play/touch/TouchFrame.h"
#include "support/HostilePictures.h"
#include "support/LongFile.h"

namespace dewdrop {
namespace {

using enum FairyType;
using FairyRoomTest = FairyPlay;
using CombinMachineTest = FairyPlay;

TEST_F(FairyRoomTest, AnEggIgnoresTapsWhileItWobblesAndTheRowClosesTheGapThatItLeaves)
{
    Play(Records::TutorialDone({}));
    const Ref<FairyRoom> room = FairyRoom::Current();
    const Ref<FairyEgg> middle = room->CreatEgg(a3);
    const Ref<FairyEgg> last = room->CreatEgg(a4);
    // Asking for a type that already has an egg returns that egg and lays no second one.
    EXPECT_EQ(room->CreatEgg(a4), last);
    const float gap = middle->object().Position().x;
    Wait(1);

    // Empties the list of sounds, so that only those of the taps below are compared.
    Take(Happening::Sound);
    Tap(middle);
    // This tap comes during the wobble and must do nothing. The one after 0.7 seconds counts as
    // the second, hence two sounds from three taps, and crack2 in place of crack1.
    Tap(middle);
    Wait(0.7f);
    Tap(middle);
    EXPECT_EQ(Take(Happening::Sound), (std::vector<std::string>{"clickEgg13", "clickEgg24"}));
    EXPECT_FALSE(Player::Find("crack1"));
    EXPECT_TRUE(Player::Find("crack2"));

    Wait(0.7f);
    Hatch(a3);
    // The last egg has moved to where the middle one lay.
    EXPECT_EQ(last->object().Position().x, gap);
    EXPECT_TRUE(FairyOf(a3)->canTouch);
    EXPECT_EQ(FairyOf(a3)->purposeType, FairyPurposeType::makePos);
}

TEST_F(FairyRoomTest, PaintingsHangInTheirFramesAndAnUnreadableOrOversizedOneLeavesItsFrameEmpty)
{
    // The first file cannot be read, the next two are oversized in different ways, and only paint3
    // is sound.
    Storage::Write("paint0.png", "not a picture");
    WriteWithTail("paint1.png", Texture::Create(64, 64, kWhite)->EncodePng());
    Storage::Write("paint2.png", HostilePictures::PngBomb(4096, 0));
    Storage::Write("paint3.png", Texture::Create(8, 6, kWhite)->EncodePng());
    MyDataInfo record = Records::TutorialDone();
    record.nowPaintFrameCount = 6;
    record.nowPaintIndex = 4;
    FairyRoom::justPaintIndex() = 3;
    Play(record);

    const std::vector<Ref<Object>> paints = Player::FindAll("paint");
    ASSERT_EQ(paints.size(), 4u);
    // Those before it were decoded first.
    Await([&] { return bool(paints[3]->Get<SpriteRenderer>()->sprite); }, "the sound painting");
    for (std::size_t i = 0; i < paints.size(); ++i)
        EXPECT_EQ(bool(paints[i]->Get<SpriteRenderer>()->sprite), i == 3) << i;
    // Of the three bad paintings only paint1 is reported as an error; the others just leave their
    // frames empty.
    EXPECT_THAT(Take(Happening::Error), testing::ElementsAre(testing::HasSubstr("paint1.png")));
    EXPECT_EQ(SavedRecord().nowPaintIndex, 0);
    EXPECT_NEAR(CameraX(), paints[3]->Position().x, 0.1f);
    // Entering the room uses up the mark of the newest painting: the camera went to painting 3,
    // and the index is back at -1.
    EXPECT_EQ(FairyRoom::justPaintIndex(), -1);
}

TEST_F(CombinMachineTest, HintsAtAPartnerForOneFairyAndPushesOffAPairThatMakesNothing)
{
    Play(Records::TutorialDone({a1, ng2}));
    const Ref<Fairy> left = Park(a1, -5), right = Park(ng2, 10);
    const Ref<Object> bubble = Await("HintBubble_combin");

    PutOnStand(a1, "lStand");
    Wait(0.5f);
    EXPECT_GT(bubble->LocalScale().x, 0.8f);
    EXPECT_TRUE(bubble->Find("fairy_a1"));
    // With a1 alone on a stand the bubble proposes a2, the partner with whom she makes a6.
    EXPECT_EQ(bubble->Find("elem2")->Get<SpriteRenderer>()->sprite.Name(), "a2");

    PutOnStand(ng2, "rStand");
    Shot("machine_refuses");
    EXPECT_TRUE(Player::Find("error"));
    // Neither fairy can be taken while the machine refuses them. Afterwards both must be
    // touchable, off the stands and down on the floor, where Park puts them at y -3.4.
    EXPECT_FALSE(left->canTouch || right->canTouch);
    Wait(3);
    EXPECT_FALSE(Player::Find("error"));
    EXPECT_EQ(bubble->LocalScale().x, 0);
    for (const Ref<Fairy>& fairy : {left, right})
        EXPECT_TRUE(fairy->canTouch && !fairy->parentVessel &&
                    fairy->object().Position().y < -2.7f);
    // The stand has to be free again, or no later pair could use it.
    EXPECT_TRUE(Await("lStand")->Get<Vessel>()->CanInVessel(left));
}

TEST_F(CombinMachineTest, AnEggMadeWhileAnotherHatchesWaitsForTheStage)
{
    Play(Records::TutorialDone());
    const Ref<FairyRoom> room = FairyRoom::Current();
    // The fairies are put on the stands without being carried, so that the machine and the
    // hatching of ng1 start together.
    Await("lStand")->Get<Vessel>()->InVessel(Park(a1, 0));
    Await("rStand")->Get<Vessel>()->InVessel(Park(a2, 4));
    room->hatchEggCtrl->HatchEgg(room->FindEgg(ng1));

    Await([&] { return room->FindEgg(a6) && room->FindEgg(a6)->canClick; }, "the new egg");
    EXPECT_TRUE(FairyFamily::IsHatched(ng1));
    // The egg of ng1 is gone, so the one left is a6, which must lie at eggCreatPoint.
    EXPECT_EQ(room->CreatEggs().size(), 1u);
    EXPECT_NEAR(
        Distance(room->FindEgg(a6)->object().Position(), Await("eggCreatPoint")->Position()), 0,
        0.01f);
    EXPECT_LT(FairyOf(ng1)->object().Position().y, -2.7f);
    // Touch has to work again once both sequences are over.
    EXPECT_TRUE(TouchFrame::Instance().allTouchCanUse);
}

} // namespace
} // namespace dewdrop
