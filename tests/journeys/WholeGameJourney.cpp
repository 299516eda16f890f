/*
 * Plays one long game in order: the tutorial, every piece of furniture, every fairy, then a
 * harvest, an outfit and a picture, and checks after a last restart that the results were kept.
 * The stages build on each other through the saved record and the current room, so each starts
 * from what the one before left behind. Several helpers change rooms themselves, and others expect
 * the fairy room. Loops are bounded by counts, so a game that stops making progress ends instead
 * of running on.
 */
#include "fairies/FairyPlay.h"
#include "fairies/cabin/FC_Fairy.h"
#include "fairies/cabin/FC_Sit.h"
#include "fairies/cabin/UI_FairyCabin.h"
#include "fairies/eggs/FairyEgg.h"
#include "fairies/eggs/FairyFamily.h"
#include "fairies/eggs/FairyRoom.h"
#include "fairies/tutorial/NoobGuideProgress.h"
#include "foundation/config/ConfigManager.h"
#include "house/pantry/FoodPanel.h"
#include "house/plants/PlantsManager.h"
#include "house/rooms/CombinRoomBase.h"
#include "journeys/Colouring.h"
#include "journeys/JumpGamePlay.h"
#include "play/dressup/DU_ClothesItem.h"
#include "playtest/CopyHand.h"
#include "playtest/Look.h"

namespace dewdrop {
namespace {

using enum FairyType;
using enum SceneNameType;

/// One child's whole game by touch, from a new record to a home with every fairy and every piece
/// of furniture, with restarts on the way.
class WholeGameJourney : public FairyPlay {
protected:
    void FinishTutorial()
    {
        for (int gesture = 0; !NoobGuideProgress::IsFinished(); ++gesture) {
            ASSERT_LT(gesture, kPatienceGestures) << "following the hand leads nowhere";
            const HandLesson lesson = CopyHand(*player, kPatienceSeconds, [] {
                return NoobGuideProgress::IsFinished() || Look::IsAtTitle();
            });
            if (Look::IsAtTitle())
                Tap("enterBtn");
            // Only a hand off the screen fails at once; one that shows nothing is tried again
            // until the gestures run out.
            ASSERT_NE(lesson, HandLesson::offScreen);
        }
    }

    /// Wins the jump game once for each piece, and opens its gift box where it lands.
    void UnlockEveryPiece()
    {
        int won = 0;
        // A copy, as a restart makes the tables anew.
        const std::vector<FurnUnlockSortConfigModel> pieces =
            ConfigManager::Instance().GetConfigModels<FurnUnlockSortConfigModel>();
        for (const FurnUnlockSortConfigModel& piece : pieces) {
            // Pieces the record already holds, such as those from the tutorial, need no win.
            if (SavedRecord().FindFurniture(piece.sceneType, piece.furnType))
                continue;
            SCOPED_TRACE(EnumName(piece.furnType));
            ASSERT_TRUE(JumpGamePlay::WinFromHome(*player));
            WaitForRoom(piece.sceneType);
            const Ref<Object> base = CombinRoomBase::Current()->FindFurnBase(piece.furnType);
            Await("FurnGiftBox");
            // More than one box may stand in the room, so the one nearest to this piece's base is
            // taken to be its own.
            OpenGiftBox(NearestBox(base->Position()));
            ASSERT_TRUE(base->ActiveInTree());
            // After wins 8, 16 and so on the game restarts, which also leads back in from the
            // title; after the others, a piece won for another room needs the walk through the
            // door.
            if (++won % 8 == 0) {
                Restart();
                Play();
            } else if (Room() != fairyRoom) {
                GoThroughDoor();
            }
        }
        EXPECT_FALSE(CombinRoomBase::AddAUnlockFurn_sort());
        // A new record's garden has its fields still boxed.
        for (const SceneNameType room : {fairyRoom, backyard}) {
            if (Room() != room)
                GoThroughDoor();
            // Looks the box up anew each round, as opening one removes it, and ends when none is
            // found.
            while (const Ref<Object> box = Player::Find("FurnGiftBox"))
                OpenGiftBox(box);
        }
    }

    /// Buys the coin-locked eggs in the cabin, hatches whatever egg waits, and puts pairs on the
    /// machine, until nobody is missing.
    void HatchEveryFairy()
    {
        if (Room() != fairyRoom)
            GoThroughDoor();
        // A fairy from the machine takes two rounds, one to combine and one to hatch her egg,
        // which gives the limit of 25 x 2 = 50.
        for (int round = 0; round < kFairyCount * 2; ++round) {
            // Comes first, so that an egg made in the last round is hatched before another is
            // bought or combined.
            if (const Ref<FairyEgg> egg = WaitingEgg()) {
                Hatch(egg->fairyType);
                continue;
            }
            if (const FairyType bought = FairyFamily::FirstUnowned(EggLockType::coin);
                bought != none) {
                Buy(bought);
                continue;
            }
            const FairyType child = NextFromTheMachine();
            // No egg waits, none can be bought and no pair can make a new one, so the work is
            // done.
            if (child == none)
                return;
            Combine(child);
            if (round == kFairyCount) {
                Restart();
                Play();
            }
        }
    }

    // Starts in the fairy room, walks to the garden to grow and gather carrots, and returns to
    // feed one to a1.
    void EatAHarvest()
    {
        GoThroughDoor();
        Player::PutCamera(kFieldsView);
        Step();
        TapAndSettle("field1");
        Tap(Await("seeds")->Find(EnumName(FairyFoodType::carrot)));
        Wait(1);
        ASSERT_TRUE(player->WaitUntil(
            [] { return PlantsManager::GetData(1).Status() == PlantFieldStatus::RIPE; }, 120));
        TapAndSettle("foodPanelBtn");
        TapAndSettle("field1");
        Wait(4);
        // Kept as the measure for the meal, which must take exactly one carrot from the stock.
        const int harvested = *SavedRecord().foodCount.Find(FairyFoodType::carrot);
        ASSERT_GT(harvested, 0);

        GoThroughDoor();
        const Ref<Fairy> fairy = Park(a1, kFeedingX);
        Player::PutCamera(kFeedingX);
        Step();
        TapAndSettle("foodPanelBtn");
        const Vec2 slot = player->PointOn(Await("carrotSlot"));
        player->Down(slot);
        Step(2);
        // Draws the carrot 600 pixels sideways out of its slot first and only then heads for the
        // fairy, with the finger down throughout.
        player->Slide(slot - Vec2(600, 0), 0.2f);
        player->Slide(player->PointOn(fairy));
        player->Up();
        Wait(4);
        EXPECT_EQ(*SavedRecord().foodCount.Find(FairyFoodType::carrot), harvested - 1);
        const Ref<FoodPanel> panel = Await("FoodPanel")->Get<FoodPanel>();
        Tap(panel->object().FindDeep("closeBtn"));
        // The next stage taps in the room, so the panel has to be out of the way before this
        // returns.
        Await([panel] { return !panel->isShowingPanel; }, "the food panel to close");
        Wait(0.6f);
    }

    void WearAnOutfit()
    {
        // The fairy and the camera get the same x, which brings her into view beside the wardrobe.
        Park(a1, kWardrobeView);
        Player::PutCamera(kWardrobeView);
        Step();
        player->Tap(player->ToScreen(Vec2(Await("wardrobe")->Position()) + Vec2(0, 4.5f)));
        Await("UI_DressUpPanel");
        // The panel exists while its loading cover still lies over it, so its tabs are not tapped
        // before the cover has gone.
        Await([] { return !Player::Find("dressUpLoading"); }, "the cover to go");
        Tap("hatTab");
        Wait(0.2f);
        Tap(Await("DU_ClothesItem"));
        Wait(0.5f);
        Tap("confirmBtn");
        Await([] { return !Player::Find("UI_DressUpPanel"); }, "the wardrobe to close");
    }

    void HangAPicture()
    {
        for (const std::string_view word : {"miniGameBtn", "paintCard"}) {
            Tap(Await(word));
            Wait(0.6f);
        }
        WaitForRoom(miniGame);
        Colouring::ColourAPicture(*player);
        WaitForRoom(fairyRoom);
        ASSERT_TRUE(Colouring::AwaitFirstPainting(*player));
    }

    // Owned fairies include those still in their eggs, so only grown ones are counted.
    static int HatchedCount()
    {
        const auto& owned = SavedRecord().ownedFairys;
        return static_cast<int>(std::count_if(owned.begin(), owned.end(),
                                              [](const auto& fairy) { return fairy.isGrowUp; }));
    }

    static constexpr int kFairyCount = 25;

private:
    // Measures across x and y and leaves out depth. Without a box in the room the result is empty.
    static Ref<Object> NearestBox(Vec2 place)
    {
        Ref<Object> nearest;
        for (const Ref<Object>& box : Player::FindAll("FurnGiftBox")) {
            if (!nearest || glm::distance(Vec2(box->Position()), place) <
                                glm::distance(Vec2(nearest->Position()), place))
                nearest = box;
        }
        return nearest;
    }

    void OpenGiftBox(Ref<Object> box)
    {
        // Stops as soon as the box is gone, since the reference then tests false; an empty
        // reference just costs the final wait.
        for (int press = 0; press < 3 && box; ++press) {
            Tap(box);
            Wait(0.6f);
        }
        Wait(1);
    }

    static Ref<FairyEgg> WaitingEgg()
    {
        for (const Ref<FairyEgg>& egg : FairyRoom::Current()->CreatEggs()) {
            // Seats without an egg are empty entries, and an egg that cannot be clicked yet is
            // passed over.
            if (egg && egg->canClick)
                return egg;
        }
        return {};
    }

    /// An unowned type both of whose parents have hatched.
    static FairyType NextFromTheMachine()
    {
        for (const FairyCombinConfigModel& row : FairyFamily::Rows()) {
            const auto parents = FairyFamily::ParentsOf(row.fairyType);
            // Types without a pair of parents give an empty result here and are skipped; an owned
            // parent still in her egg does not count.
            if (!FairyFamily::IsOwned(row.fairyType) && parents &&
                FairyFamily::IsHatched(parents->first) && FairyFamily::IsHatched(parents->second))
                return row.fairyType;
        }
        return none;
    }

    void Buy(FairyType type)
    {
        OpenCabin();
        Tap(OnSeat(type, "uiHandle"));
        Wait(1);
        ASSERT_TRUE(FairyFamily::IsOwned(type)) << EnumName(type) << " costs more than we have";
        // Hatches at once, so a bought egg takes a single round of HatchEveryFairy.
        Hatch(type);
    }

    /// Calls her from the cabin when she is in the other room.
    void Fetch(FairyType type)
    {
        if (FairyOf(type))
            return;
        OpenCabin();
        Tap(UI_FairyCabin::instance()->SeatOf(type)->object().GetInChildren<FC_Fairy>());
        Await([type] { return bool(FairyOf(type)); }, EnumName(type));
        Wait(1);
    }

    void Combine(FairyType child)
    {
        SCOPED_TRACE(EnumName(child));
        // Dereferenced unchecked, so the child must have parents; NextFromTheMachine returns no
        // other type.
        const auto [first, second] = *FairyFamily::ParentsOf(child);
        // Both are fetched before either is put on a stand, as a trip to the cabin in between
        // could disturb the first.
        Fetch(first);
        Fetch(second);
        PutOnStand(first, "lStand");
        PutOnStand(second, "rStand");
        // The panel must be seen before its end is awaited; otherwise the second wait would
        // succeed at once, before the reveal has begun.
        Await("hatchEggPanel");
        Await([] { return !Player::Find("hatchEggPanel"); }, "the end of the reveal");
        ASSERT_TRUE(FairyFamily::IsOwned(child));
    }

    static constexpr float kPatienceSeconds = 15;
    static constexpr int kPatienceGestures = 80;
    static constexpr float kFieldsView = -6;
    static constexpr float kFeedingX = 0;
    static constexpr float kWardrobeView = 12;
};

TEST_F(WholeGameJourney, FromANewRecordToAHomeWithEveryFairyAndEveryPiece)
{
    Play(MyDataInfo::FirstRun());
    FinishTutorial();
    Restart();
    Play();

    UnlockEveryPiece();
    HatchEveryFairy();
    EXPECT_EQ(HatchedCount(), kFairyCount);
    Restart();
    Play();
    EatAHarvest();
    WearAnOutfit();
    HangAPicture();
    Shot("whole-game");

    // From here on the checks read what came back from storage, not what the session held in
    // memory.
    Restart();
    Play();
    EXPECT_EQ(HatchedCount(), kFairyCount);
    EXPECT_FALSE(CombinRoomBase::AddAUnlockFurn_sort());
    EXPECT_FALSE(SavedRecord().FindFairy(a1)->wearClothesInfo.wearClothesDic.empty());
    EXPECT_TRUE(Colouring::AwaitFirstPainting(*player));
}

} // namespace
} // namespace dewdrop
