/*
 * Raises fairies from eggs, pairs two of them on the machine and checks who lives in which room
 * afterwards. The first journey runs from the first eggs to a third fairy carried into the
 * backyard, and then reads everything back after a restart. The second leaves the room in the very
 * moment the pair is complete.
 */
#include "fairies/FairyPlay.h"
#include "fairies/eggs/FairyEgg.h"
#include "fairies/eggs/FairyFamily.h"
#include "fairies/eggs/FairyRoom.h"
#include "fairies/pet/Fairy.h"
#include "foundation/rooms/DontDestory.h"
#include "play/holders/Vessel.h"
#include "play/touch/TouchFrame.h"

namespace dewdrop {
namespace {

using enum FairyType;
using FairyJourney = FairyPlay;

TEST_F(FairyJourney, TwoFairiesMakeAThirdWhoMovesToTheBackyardAndIsThereAfterARestart)
{
    MyDataInfo record = Records::TutorialDone({});
    // Joins a finished tutorial with the fairies of a first run, so that play starts at the eggs
    // without any lessons.
    record.ownedFairys = MyDataInfo::FirstRun().ownedFairys;
    Play(record);
    Shot("first_eggs");
    Hatch(a1);

    OpenCabin();
    Shot("cabin");
    Tap(OnSeat(a2, "uiHandle"));
    Wait(1);
    Hatch(a2);

    PutOnStand(a1, "lStand");
    Wait(0.5f);
    Shot("machine_hint");
    PutOnStand(a2, "rStand");
    Wait(1.8f);
    Shot("machine_working");
    Await("hatchEggPanel");
    Wait(1.2f);
    Shot("reveal");
    Await([] { return !Player::Find("hatchEggPanel"); }, "the end of the reveal");
    Shot("new_egg");
    Hatch(a6);

    Carry(FairyOf(a6), Vec2(Await("backyardDoor")->Position()) + Vec2(0, 0.5f));
    WaitForRoom(SceneNameType::backyard);
    Shot("backyard");
    EXPECT_TRUE(FairyOf(a6));

    Restart();
    Play();
    EXPECT_TRUE(FairyOf(a1) && FairyOf(a2));
    // A room shows just its own fairies, so she is missing here and found in the backyard below.
    EXPECT_FALSE(FairyOf(a6));
    ASSERT_EQ(FairyRoom::Current()->CreatEggs().size(), 1u);
    EXPECT_EQ(FairyRoom::Current()->CreatEggs()[0]->fairyType, ng1);
    Enter(SceneNameType::backyard);
    EXPECT_EQ(Player::FindAll("Fairy").size(), 1u);
    EXPECT_TRUE(FairyOf(a6));
}

TEST_F(FairyJourney, APairThatLandsOnTheMachineAsTheRoomIsLeftLocksNothing)
{
    Play(Records::TutorialDone({a1, a2}));
    PutOnStand(a1, "lStand");
    const Ref<Vessel> stand = Await("rStand")->Get<Vessel>();
    // Added before the second fairy lands, so that her landing itself starts the departure. The
    // pair must then bring no third fairy, and touch must work again for the tap on the start
    // screen.
    stand->onChildAddedFin.Add(stand.get(), [](Ref<Goods>) {
        DontDestory::Instance().LoadSceneFakeAsync(SceneNameType::None, false);
    });
    PutOnStand(a2, "rStand");
    WaitForRoom(SceneNameType::startGame);
    EXPECT_TRUE(TouchFrame::Instance().allTouchCanUse);
    Tap("enterBtn");
    WaitForRoom(SceneNameType::fairyRoom);
    EXPECT_FALSE(FairyFamily::IsOwned(a6));
    EXPECT_TRUE(FairyOf(a1) && FairyOf(a2));
}

} // namespace
} // namespace dewdrop
