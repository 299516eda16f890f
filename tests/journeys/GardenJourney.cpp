/*
 * Sows, hurries and harvests the fields, feeds a fairy from the food panel, and checks the stock
 * in the record against what the panel shows. The fixture fills the record before the game starts,
 * so a test can still change it ahead of Play. Several journeys break off halfway, by leaving the
 * room or by restarting, while food is growing, held or flying. The stock has to come out the same
 * as without the break.
 */
#include "fairies/pet/Fairy.h"
#include "foundation/rooms/DontDestory.h"
#include "house/plants/PlantsManager.h"
#include "journeys/Journey.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace dewdrop {
namespace {

using enum FairyFoodType;
using enum PlantFieldStatus;
using enum SceneNameType;

class GardenJourney : public Journey {
protected:
    GardenJourney() { SavedRecord() = Records::TutorialDone({FairyType::a1}); }

    // A food that has no entry counts as none.
    static int Stock(FairyFoodType food)
    {
        const int* count = SavedRecord().foodCount.Find(food);
        return count ? *count : 0;
    }
    static std::string ShownCount(std::string_view slot)
    {
        return Player::Find(slot)->GetInChildren<Text>(Search::All)->text;
    }
    static PlantFieldStatus StatusOf(int field) { return PlantsManager::GetData(field).Status(); }

    // Needs the game to be in the fairy room, as the door leads from there to the fields.
    void GoToFields()
    {
        GoThroughDoor();
        Player::PutCamera(-6);
    }
    // A tap on an idle field brings up the seeds, which are named after their enum values.
    void Sow(int field, FairyFoodType seed)
    {
        TapAndSettle(fmt::format("field{}", field));
        Tap(Await("seeds")->Find(EnumName(seed)));
        Wait(0.6f);
    }
    // For a field with something growing on it: the tap offers to speed it up, and the button
    // accepts.
    void Hurry(int field)
    {
        TapAndSettle(fmt::format("field{}", field));
        TapAndSettle("coinOKBtn");
    }
    /// Leaves the finger down, with the food under it.
    void PullOut(std::string_view slot, float pixels = 600)
    {
        const Vec2 start = player->PointOn(Player::Find(slot));
        player->Down(start);
        Step(2);
        // Slides left. The default of 600 pixels hands the food over to the finger, while 90 is
        // too short for that.
        player->Slide(start - Vec2(pixels, 0), 0.2f);
    }
};

TEST_F(GardenJourney, SowRipenHarvestFeedAndRestart)
{
    // Puts the field back in its gift box, which takes the three presses below to open.
    SavedRecord().FindFurniture(backyard, FurnBaseNameType::furn_plantField)->isOpenGiftBox = false;
    Play();
    GoToFields();
    for (int press = 0; press < 3; ++press)
        TapAndSettle("FurnGiftBox");

    Sow(1, carrot);
    Wait(0.9f);
    Shot("garden-sowing");
    Wait(2.1f);
    EXPECT_TRUE(Player::Find("field1")->Find("plant/carrot/young")->ActiveInTree());
    Wait(15);
    EXPECT_TRUE(Player::Find("field1")->Find("plant/carrot/half")->ActiveInTree());

    Restart();
    Play();
    GoToFields();
    // Growth goes on after the restart, so the rest is waited out and not sown again.
    ASSERT_TRUE(player->WaitUntil([] { return StatusOf(1) == RIPE; }));
    // Opened before the harvest so that the count can be watched: it still says 0 just after the
    // tap, and 3 once the food has flown in.
    TapAndSettle("foodPanelBtn");
    TapAndSettle("field1");
    EXPECT_EQ(ShownCount("carrotSlot"), "0");
    Wait(1.8f);
    Shot("garden-harvest");
    Wait(2.2f);
    EXPECT_EQ(ShownCount("carrotSlot"), "3");
    EXPECT_FALSE(Player::Find("Fp_Food"));

    GoThroughDoor();
    const auto fairy = FindInScene<Fairy>();
    // Keeps her in place, so that she is still under the finger when the food is let go.
    fairy->StopPurposeAndNav();
    Player::PutCamera(fairy->object().Position().x);
    Step();
    TapAndSettle("foodPanelBtn");
    PullOut("carrotSlot");
    player->Slide(player->PointOn(fairy));
    Shot("garden-feeding");
    player->Up();
    Wait(1);
    Shot("garden-eating");
    Wait(3);
    EXPECT_THAT(Take(Happening::Sound), testing::Contains("eatFood"));

    Restart();
    // Three were harvested and one eaten. Read after the restart, so it is the saved stock that
    // counts.
    EXPECT_EQ(Stock(carrot), 2);
    EXPECT_EQ(SavedRecord().plantDatas[1].plant, none);
}

TEST_F(GardenJourney, EverySeedCanBeHurriedAndBearsItsOwnFruit)
{
    Play();
    GoToFields();
    for (const FairyFoodType seed : {carrot, cabbage, corn, pumpkin, cake, watermelon, taco}) {
        // Spreads seven seeds over five fields, so two fields are sown a second time after their
        // harvest.
        const int field = static_cast<int>(seed) % 5;
        const int before = Stock(seed);
        Sow(field, seed);
        Wait(2.5f);
        Hurry(field);
        EXPECT_FALSE(Player::Find("UI_AdSpeedUpPanel"));
        TapAndSettle(fmt::format("field{}", field));
        Wait(5);
        EXPECT_EQ(Stock(seed), before + PlantsManager::GetConfig(seed).fruits) << EnumName(seed);
    }
}

TEST_F(GardenJourney, LeavingOrQuittingMidwayNeitherBlocksAFieldNorChangesTheHarvest)
{
    const auto leave = [this] {
        DontDestory::Instance().LoadSceneFakeAsync(fairyRoom, false);
        WaitForRoom(fairyRoom);
    };
    const auto quit = [this] {
        Restart();
        Play();
    };
    Play();
    GoToFields();
    int harvested = 0;
    // Each way of breaking off is used twice in its round: with the cake just sown, and 1.5
    // seconds after the harvest tap, while its fruits are still on their way. Both times the field
    // must be usable and the full harvest credited.
    for (const std::function<void()>& interrupt : {std::function<void()>(leave), {quit}}) {
        Sow(0, cake);
        interrupt();
        GoToFields();
        Hurry(0);
        TapAndSettle("field0");
        Wait(1.5f);
        interrupt();
        GoToFields();
        harvested += PlantsManager::GetConfig(cake).fruits;
        EXPECT_EQ(Stock(cake), harvested);
        EXPECT_EQ(StatusOf(0), IDLE);
        EXPECT_FALSE(Player::Find("Fp_Food"));
    }
}

TEST_F(GardenJourney, FoodThatIsNotEatenGoesBack)
{
    // With no fairy about, nobody can eat what is let go.
    SavedRecord().ownedFairys.clear();
    SavedRecord().foodCount[corn] = 100;
    Play();
    TapAndSettle("foodPanelBtn");
    // Counts above 99 are shown as 99 with a small plus. With one of the hundred in the hand, the
    // slot below shows a plain 99.
    EXPECT_EQ(ShownCount("cornSlot"), "99<size=35>+</size>");

    PullOut("cornSlot", 90);
    player->Up();
    Step(2);
    EXPECT_EQ(Stock(corn), 100);
    EXPECT_FALSE(Player::Find("Fp_Food")) << "it was never handed over";

    for (const bool closeMeanwhile : {false, true}) {
        PullOut("cornSlot");
        EXPECT_EQ(ShownCount("cornSlot"), "99");
        if (closeMeanwhile)
            player->Tap(player->PointOn(Player::Find("closeBtn")), 1);
        player->Up();
        Wait(1);
        EXPECT_EQ(Stock(corn), 100);
        EXPECT_FALSE(Player::Find("Fp_Food"));
    }
}

TEST_F(GardenJourney, AnEmptySlotGivesNothingButLeadsToTheFields)
{
    Play();
    TapAndSettle("foodPanelBtn");
    PullOut("pumpkinSlot");
    EXPECT_FALSE(Player::Find("Fp_Food"));
    player->Up();
    Step();
    PullOut("tacoSlot");
    EXPECT_TRUE(Player::Find("Fp_Food")) << "tacos never run out";
    player->Up();
    Wait(1);

    // A tap on an empty slot offers the way to the fields, and confirming it puts the camera on
    // them at -6. Coming back through the door starts at 0.
    TapAndSettle("pumpkinSlot");
    TapAndSettle("confirmBtn");
    WaitForRoom(backyard);
    EXPECT_FLOAT_EQ(CameraX(), -6);
    GoThroughDoor();
    EXPECT_FLOAT_EQ(CameraX(), 0);
}

TEST_F(GardenJourney, QuittingLosesNoFoodThatIsHeldOrOnItsWayBack)
{
    SavedRecord().ownedFairys.clear();
    SavedRecord().foodCount[corn] = 3;
    for (const bool letGo : {false, true}) {
        Play();
        TapAndSettle("foodPanelBtn");
        PullOut("cornSlot");
        if (letGo)
            player->Up();
        Step(2);
        // The food leaves the stock when it is pulled out, so 3 has become 2 here, whether it is
        // held or flying back. The restart has to return it, which also gives the second round its
        // 3 to begin with.
        ASSERT_EQ(Stock(corn), 2);
        Restart();
        EXPECT_EQ(Stock(corn), 3) << letGo;
    }
}

} // namespace
} // namespace dewdrop
