/*
 * Checks what the home keeps between visits and restarts: won furniture, gift boxes, litter, the
 * door's lock and the room a fairy lives in. Tests edit the saved record first and then call Play,
 * which builds the room from it. Calling Restart and Play again shows what was really saved, while
 * GoThroughDoor shows what survives a change of room. Object lookups by path go through the
 * current room, so the same path can mean another object after a switch.
 */
#include "fairies/pet/Fairy.h"
#include "foundation/rooms/DontDestory.h"
#include "house/furniture/RoomDoor.h"
#include "house/rooms/CombinRoomBase.h"
#include "house/rooms/FurnGiftBox.h"
#include "journeys/Journey.h"

namespace dewdrop {
namespace {

using enum FurnBaseNameType;
using enum SceneNameType;

class RoomJourney : public Journey {
protected:
    // Prepares the record without starting the game, so a test can still change it; what a room
    // reads on entry must be set before Play.
    RoomJourney() { SavedRecord() = Records::TutorialDone({FairyType::a1}); }

    static Ref<Object> InRoom(std::string_view path)
    {
        return CombinRoomBase::Current()->Find(path);
    }
    static float XOf(std::string_view path) { return InRoom(path)->Position().x; }
    static std::size_t LitterCount() { return Player::FindAll("TrashBtn").size(); }

    void ComeBackAfter(int minutes)
    {
        // The stamp is moved back before Restart, so the next run finds that much time gone by.
        // Negative minutes put it in the future, as when the clock has been turned back.
        SavedRecord().sceneTrashes[fairyRoom].lastCreatTime =
            DateTime::Now() - TimeSpan::FromMinutes(minutes);
        Restart();
        Play();
    }
};

TEST_F(RoomJourney, WonFurnitureWidensTheRoomAndComesOutOfItsBoxAtTheThirdPress)
{
    SavedRecord().unlockFurnDic[fairyRoom].push_back(
        {.furnBaseType = furn_wardrobe, .isOpenGiftBox = true});
    // A record for a piece that this room lacks must not keep the camera from the real one.
    SavedRecord().unlockFurnDic[fairyRoom].push_back(
        {.furnBaseType = furn_slide, .isJustUnlock = true});
    SavedRecord().ownedFairys.clear();
    // With the wardrobe already in the record, the next piece in order has to be the dessert.
    ASSERT_EQ(CombinRoomBase::AddAUnlockFurn_sort()->furnBaseType, furn_dessert);
    Play();

    const Ref<Object> base = CombinRoomBase::Current()->FindFurnBase(furn_dessert);
    const float x = base->Position().x;
    EXPECT_FLOAT_EQ(CameraX(), x);
    // The left edge follows the new piece at fixed distances of 12, 6 and 4, while the right wall
    // keeps its place at 30.
    EXPECT_FLOAT_EQ(XOf("Left"), x - 12);
    EXPECT_FLOAT_EQ(XOf("lDark"), x - 6);
    EXPECT_FLOAT_EQ(XOf("navLDPoint"), x - 4);
    EXPECT_FLOAT_EQ(XOf("Right"), 30);

    TapAndSettle("FurnGiftBox");
    TapAndSettle("FurnGiftBox");
    // Two presses must leave the piece hidden; the third brings it out at full size.
    EXPECT_FALSE(base->ActiveSelf());
    TapAndSettle("FurnGiftBox");
    EXPECT_TRUE(base->ActiveSelf());
    EXPECT_EQ(base->LocalScale(), Vec2(1));

    Restart();
    Play();
    EXPECT_TRUE(Player::Find("furn_dessert"));
    EXPECT_FALSE(Player::Find("FurnGiftBox"));
    // The piece is no longer news in the second run, so the camera starts at 0 and not in front of
    // it.
    EXPECT_FLOAT_EQ(CameraX(), 0);
}

TEST_F(RoomJourney, WinsUnlockEveryPieceAndOpenTheWholeHome)
{
    // The body is empty because the call itself unlocks a piece. The loop ends when nothing is
    // left to unlock and the result is null.
    while (CombinRoomBase::AddAUnlockFurn_sort()) {
    }
    Play();
    EXPECT_FALSE(InRoom("lDark")->ActiveSelf());
    EXPECT_FALSE(InRoom("rDark")->ActiveSelf());
    // Counted before going through the door, because the search afterwards finds the boxes of the
    // other room.
    const std::size_t indoorBoxes = Player::FindAll("FurnGiftBox").size();

    GoThroughDoor();
    constexpr std::size_t kUnpackedAtTheStart = 4;
    EXPECT_EQ(indoorBoxes + Player::FindAll("FurnGiftBox").size(),
              EnumValues<FurnBaseNameType>().size() - kUnpackedAtTheStart);
}

TEST_F(RoomJourney, AClosedBoxIsNotMadeAgainAtTheNextVisit)
{
    Play();
    const auto room = CombinRoomBase::Current();
    room->CreatFurnGiftBox(room->FindFurnBase(furn_wardrobe), FurnGiftType::none);
    // Out and back again: the unopened box must still be there, without a second one beside it.
    GoThroughDoor();
    GoThroughDoor();
    EXPECT_EQ(Player::FindAll("FurnGiftBox").size(), 1u);
}

TEST_F(RoomJourney, TwoFingersOpenACoinBoxOnce)
{
    SavedRecord().ownedFairys.clear();
    Play();
    const auto box = Template::Load("furnGiftBox/furnGiftBox3").Instantiate({-6, -2, -2});
    box->Get<FurnGiftBox>()->SetRewaedCoin(30);
    const int coins = SavedRecord().coinNum;
    Wait(1);
    TapAndSettle("FurnGiftBox");
    TapAndSettle("FurnGiftBox");
    // Two presses have gone before, so this is the one that opens the box. Both fingers land
    // before the next step, and the reward must still be 30 and not 60.
    player->Down(player->PointOn(box), 0);
    player->Down(player->PointOn(box), 1);
    Step(2);
    EXPECT_FALSE(box);
    EXPECT_EQ(SavedRecord().coinNum, coins + 30);
}

TEST_F(RoomJourney, LitterGathersWithinReachWhileTheGameIsClosed)
{
    Play();
    // The rows build on each other, since litter survives a restart. Four minutes bring 1 piece,
    // eleven more minutes make it 3, and 500 minutes stop at 20. Three minutes or a stamp in the
    // future add nothing.
    for (const auto& [minutes, total] :
         {std::pair{3, 0u}, {-60, 0u}, {4, 1u}, {11, 3u}, {500, 20u}}) {
        ComeBackAfter(minutes);
        EXPECT_EQ(LitterCount(), total) << minutes;
    }
    for (const auto& piece : Player::FindAll("TrashBtn"))
        EXPECT_TRUE(CombinRoomBase::Current()->IsBetweenWalls(piece->Position().x));
}

TEST_F(RoomJourney, LitterFallsDuringAVisitAndPaysACoin)
{
    SavedRecord().ownedFairys.clear();
    Play();
    // The first piece is due between 295 and 305 seconds into the visit, and the second has fallen
    // by 425.
    Wait(295);
    EXPECT_EQ(LitterCount(), 0u);
    Wait(10);
    EXPECT_EQ(LitterCount(), 1u);
    Wait(120);
    ASSERT_EQ(LitterCount(), 2u);

    const int coins = SavedRecord().coinNum;
    Player::PutCamera(Player::Find("TrashBtn")->Position().x);
    TapAndSettle("TrashBtn");
    EXPECT_EQ(SavedRecord().coinNum, coins + 1);
    Restart();
    Play();
    // Of the two pieces one was picked up; the other must return after the restart, and the paid
    // one must not.
    EXPECT_EQ(LitterCount(), 1u);
}

TEST_F(RoomJourney, ALockedDoorTakesNoTapsUntilItIsUnlocked)
{
    SavedRecord().isUnlockYardDoor = false;
    Play();
    Player::PutCamera(XOf("backyardDoor"));
    TapAndSettle("backyardDoor");
    TapAndSettle("backyardDoor");
    EXPECT_FALSE(DontDestory::Instance().IsSwitching());

    // Unlocking has to take the lock away at once and let the door work within the same visit.
    FindInScene<Door2Backyard>()->UnlockDoor();
    EXPECT_FALSE(Player::Find("locker"));
    GoThroughDoor();
}

TEST_F(RoomJourney, AFairyDroppedIntoTheDoorMovesToTheBackyardForGood)
{
    Play();
    CarryTo(FindInScene<Fairy>(), Vec2(XOf("backyardDoor"), -0.5f));
    Wait(0.6f);
    Shot("door-entering");
    WaitForRoom(backyard);
    Shot("door-arrived");
    ASSERT_TRUE(Player::Find("fairy_a1"));
    // The lookup now runs in the backyard, so this is the door on that side: she must come out
    // beside it.
    EXPECT_NEAR(XOf("fairy_a1"), XOf("backyardDoor"), 1);
    EXPECT_FLOAT_EQ(CameraX(), XOf("backyardDoor"));

    GoThroughDoor();
    EXPECT_FALSE(Player::Find("fairy_a1"));
    Restart();
    Play();
    EXPECT_FALSE(Player::Find("fairy_a1"));
    GoThroughDoor();
    // Counting, and not just finding her, also rules out a second copy after the restart.
    EXPECT_EQ(Player::FindAll("fairy_a1").size(), 1u);
}

TEST_F(RoomJourney, ASwitchThatStopsAFairyOnHerWayIntoTheDoorLeavesTouchOn)
{
    Play();
    CarryTo(FindInScene<Fairy>(), Vec2(XOf("backyardDoor"), -0.5f));
    // Starts a switch right after the drop, while she is still on her way into the door. If that
    // left touch off, GoThroughDoor below could not bring the player back.
    DontDestory::Instance().LoadSceneFakeAsync(backyard, true);
    WaitForRoom(backyard);
    GoThroughDoor();
    EXPECT_TRUE(Player::Find("fairy_a1"));
}

TEST_F(RoomJourney, AFairyWhoIsHeldAsTheRoomIsLeftStaysInHerRoom)
{
    Play();
    const Ref<Fairy> fairy = FindInScene<Fairy>();
    const Vec2 grip = player->PointOn(fairy->object());
    // Finger 0 holds her through the whole switch and lifts only in the start scene, while finger
    // 1 presses the back button.
    player->Down(grip, 0);
    Step(5);
    player->Move(grip + Vec2(60, 0), 0);
    Step(5);
    ASSERT_TRUE(fairy->IsHeld());
    player->Tap(player->PointOn(Await("backBtn")), 1);
    WaitForRoom(startGame);
    player->Up(0);
    Step(5);

    Tap("enterBtn");
    WaitForRoom(fairyRoom);
    EXPECT_TRUE(Player::Find("fairy_a1"));
}

TEST_F(RoomJourney, TwoFingersOnOnePieceOfLitterEarnOneCoin)
{
    SavedRecord().ownedFairys.clear();
    // Puts one piece at a known place, so the test needn't wait for litter to fall.
    SavedRecord().sceneTrashes[fairyRoom].trashDatas = {{Vec3(3, -4.5f, -4.5f), TrashType::apple}};
    Play();
    const int coins = SavedRecord().coinNum;
    const Vec2 piece = player->PointOn(Await("TrashBtn"));
    player->Down(piece, 0);
    player->Down(piece, 1);
    Wait(1);
    EXPECT_EQ(SavedRecord().coinNum, coins + 1);
}

} // namespace
} // namespace dewdrop
