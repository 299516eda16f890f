/*
 * Plays the fairy cabin with taps and drags, as a child would. A test starts from a record, may
 * enter another room, opens the cabin and acts on parts of its seats, then checks the saved
 * record, the camera and the fairies or eggs in the room. OnSeat reads the open cabin, so
 * OpenCabin has to come before it.
 */
#include "fairies/FairyPlay.h"
#include "fairies/cabin/UI_FairyCabin.h"
#include "fairies/eggs/FairyEgg.h"
#include "fairies/eggs/FairyFamily.h"
#include "fairies/eggs/FairyRoom.h"
#include "foundation/rooms/MyGlobal.h"
#include "house/furniture/InterFurniture.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"

namespace dewdrop {
namespace {

using enum FairyType;
using FairyCabinTest = FairyPlay;

TEST_F(FairyCabinTest, AnEggPickedInTheBackyardIsLaidAtHomeForNothingOnceConfirmed)
{
    Play(Records::TutorialDone());
    Enter(SceneNameType::backyard);
    const int coins = SavedRecord().coinNum;
    const auto onOffer = [&] { return Await("hintImg")->Get<Image>()->sprite.Name(); };
    EXPECT_EQ(onOffer(), "a3");

    OpenCabin();
    Tap(OnSeat(a3, "uiHandle"));
    Wait(0.5f);
    Shot("go_home");
    // Closing the question is a refusal: the cabin stays open and no egg enters the record.
    Tap(Await("UI_HintBackFairyRoomBuyEgg")->FindDeep("closeBtn"));
    EXPECT_TRUE(UI_FairyCabin::instance());
    EXPECT_FALSE(SavedRecord().FindFairy(a3));

    Tap(OnSeat(a3, "coinBtn"));
    Wait(0.5f);
    Tap("confirmBtn");
    WaitForRoom(SceneNameType::fairyRoom);
    const Ref<FairyEgg> egg = FairyRoom::Current()->FindEgg(a3);
    ASSERT_TRUE(egg);
    EXPECT_EQ(CameraX(), egg->object().Position().x);
    // The egg costs nothing, so the coins equal those counted before the cabin was opened. Once a3
    // is owned, the hint moves on to a4.
    EXPECT_EQ(SavedRecord().coinNum, coins);
    EXPECT_EQ(onOffer(), "a4");
}

TEST_F(FairyCabinTest, ATapCallsAFairyFromAnotherRoomButNotOffFurniture)
{
    Play(Records::TutorialDone());
    const Ref<Fairy> busy = Park(a2, 7);
    Await("furn_trampoline")->GetInChildren<InterFurniture>()->InVessel(busy);
    OpenCabin();
    const Ref<Object> likeness = OnSeat(a2, "fairy_a2");
    Tap(likeness);
    // A call that is obeyed closes the cabin, as the one in the backyard below does. Here the
    // likeness must outlive the tap, tinted until her turn on the trampoline ends.
    ASSERT_TRUE(likeness);
    EXPECT_NE(likeness->GetInChildren<SkeletonAnimation>()->color, kWhite);
    Await([&] { return !busy->parentVessel; }, "the end of her turn");
    EXPECT_EQ(likeness->GetInChildren<SkeletonAnimation>()->color, kWhite);
    Tap("closeBtn");

    Enter(SceneNameType::backyard);
    OpenCabin();
    Tap(OnSeat(a1, "fairy_a1"));
    EXPECT_FALSE(UI_FairyCabin::instance());
    ASSERT_TRUE(FairyOf(a1));
    EXPECT_NEAR(FairyOf(a1)->object().Position().x, CameraX(), 0.5f);
    EXPECT_EQ(SavedRecord().FindFairy(a1)->parSceneType, SceneNameType::backyard);
    // She was moved and not copied: there are still two fairies in all.
    EXPECT_EQ(MyGlobal::Instance().allFairys().size(), 2u);
}

TEST_F(FairyCabinTest, AnEggShowsItsParentsUntilTheHouseIsScrolled)
{
    Play(Records::TutorialDone());
    OpenCabin();
    Tap(OnSeat(a6, "eggImg"));
    Wait(0.5f);
    Shot("cabin_sum");
    const Ref<Object> bubble = Await("HintBubble_combin_ui");
    EXPECT_GT(bubble->LocalScale().x, 0.8f);
    EXPECT_TRUE(bubble->Find("fairy_a1") && bubble->Find("fairy_a2"));

    const Vec2 from = player->PointOn(OnSeat(a2, "fairy_a2"));
    player->Drag(from, from - Vec2(0, 400), 0.1f);
    // The bubble is hidden by a scale of 0 and not destroyed, so the reference stays good.
    EXPECT_EQ(bubble->LocalScale().x, 0);
    Wait(3);
    Shot("cabin_scrolled");
    EXPECT_LT(player->PointOn(OnSeat(ng2, "eggImg")).y, 1080);
}

TEST_F(FairyCabinTest, CallingAFairyAsSheHopsOffTheSlideLeavesItOpen)
{
    Play(Records::AllOpen());
    Enter(SceneNameType::backyard);
    const Ref<Fairy> fairy = CombinRoomBase::CreateFairy(a3);
    const Ref<InterFurniture> slide = Await("Furn_Slide")->Get<InterFurniture>();
    slide->InVessel(fairy);
    OpenCabin();
    // Her parentVessel is cleared while the tween that lands her still runs, and the tap has to
    // fall between the two.
    Await([&] { return !fairy->parentVessel; }, "the end of the slide");
    Tap(OnSeat(a3, "fairy_a3"));
    ASSERT_FALSE(UI_FairyCabin::instance());

    // Once she has landed she goes wherever she chooses.
    Await([&] { return !fairy->moveY_Tween; }, "her landing");
    EXPECT_NEAR(fairy->object().Position().x, CameraX(), 2);
    // A call at that moment must not leave the slide believing that it is still taken.
    EXPECT_TRUE(slide->CanInVessel(fairy));
}

TEST_F(FairyCabinTest, EveryEggOnOfferCanBeTakenBeforeAnyIsHatchedAndLiesInTheLitRoom)
{
    Play(Records::TutorialDone({}));
    const Ref<FairyRoom> room = FairyRoom::Current();
    // The loop ends because each new egg counts as owned, so FirstUnowned moves on to the next
    // type until it returns none.
    for (FairyType type; (type = FairyFamily::FirstUnowned(EggLockType::coin)) != none;)
        room->CreatEgg(type);
    const float darkFrom = room->Find("rDark")->Position().x - 6;
    EXPECT_LT(room->CreatEggs().back()->object().Position().x, darkFrom);
}

TEST_F(FairyCabinTest, TheCameraStopsAtTheWallForAnEggAtTheEndOfALongRow)
{
    Play(Records::TutorialDone());
    const Ref<FairyRoom> room = FairyRoom::Current();
    // An egg of every type that has parents makes the row long enough for the next egg to lie
    // beyond the camera's limit.
    for (const FairyType type : EnumValues<FairyType>()) {
        if (FairyFamily::ParentsOf(type))
            room->CreatEgg(type);
    }
    OpenCabin();
    // In the fairy room this tap lays the egg at once, whereas in the backyard it asks first.
    Tap(OnSeat(a3, "uiHandle"));
    ASSERT_TRUE(room->FindEgg(a3));
    EXPECT_FLOAT_EQ(CameraX(), room->ClampCameraX(room->Find("Right")->Position().x));
}

} // namespace
} // namespace dewdrop
