/*
 * Checks how config tables are read from JSON, shared and dropped, and how their rows are put to
 * use. Three cases replace a table's file through UseContent before the first read and then go
 * through ConfigManager or code that relies on it; the last builds a row directly and needs no
 * app.
 */
#include "foundation/config/ConfigManager.h"

#include "foundation/record/RecordDetails.h"
#include "support/AppTest.h"

namespace dewdrop {

namespace {

using ConfigManagerTest = AppTest;

TEST_F(ConfigManagerTest, CallersShareRowsUntilTheTableIsDropped)
{
    UseContent({{"tables/config/binary/PlantConfig.json",
                 R"([{"foodType": 1, "time": 5}, {"foodType": "corn", "time": 9}])"}});
    ConfigManager& config = ConfigManager::Instance();

    // GetConfigModels returns the shared rows, so the 1 written here is seen by the lookup that
    // follows. Dropping the table makes the next call read the file again, which brings back 9.
    // The rows also show that an enum may be given by number or by name.
    config.GetConfigModels<PlantConfig>()[1].time = 1;
    EXPECT_EQ(config.FindConfigModel(&PlantConfig::foodType, FairyFoodType::corn)->time, 1);
    config.DeleConfigTable(ConfigTableType::Plants);
    EXPECT_EQ(config.GetConfigModels<PlantConfig>()[1].time, 9);
}

TEST_F(ConfigManagerTest, WornPartsTakeUpTheirRowsPlaces)
{
    UseContent(
        {{"tables/config/binary/ClothesConfig.json",
          R"([{"partType": "suit", "sitType": "jacket, pants"}, {"partType": "wing", "sitType": 16}])"}});
    const WearClothesInfo worn{{{ClothesPartType::suit, "1"}, {ClothesPartType::wing, "2"}}};
    // Places are bit flags, written as a list of names or as a number. The suit's jacket and pants
    // give 4 + 8 and the wing 16, together 28.
    EXPECT_EQ(static_cast<int>(worn.GetWearSitType()), 4 + 8 + 16);
}

TEST_F(ConfigManagerTest, MissingKeysLeaveMembersAtZeroOrFalse)
{
    // Each row leaves out keys that the other one has, so a value carried over from row to row
    // would show.
    UseContent({{"tables/config/binary/StairsConfig.json",
                 R"([{"tStairsConfigModel": [{"rowDetails": [
                       {"mPosX": 2}, {"isStrong": true, "haveCoin": true}]}]}])"}});
    const auto& stairs = ConfigManager::Instance()
                             .GetConfigModels<StairsConfigModel>()
                             .front()
                             .tStairsConfigModel.front()
                             .rowDetails;
    ASSERT_EQ(stairs.size(), 2u);
    EXPECT_EQ(stairs[0].mPosX, 2);
    EXPECT_FALSE(stairs[0].isStrong);
    EXPECT_FALSE(stairs[0].haveCoin);
    EXPECT_EQ(stairs[1].mPosX, 0);
    EXPECT_TRUE(stairs[1].isStrong);
    EXPECT_TRUE(stairs[1].haveCoin);
}

TEST(FairyFormula, EachParentNeedsAFairyOfItsOwn)
{
    using enum FairyType;
    // A formula matches if every entry finds a fairy not yet used by another entry; order and
    // extra fairies don't matter. So {a1, a1} needs two a1, and one a1 with an a2 won't do. An
    // empty formula matches nothing.
    const auto matches = [](std::vector<FairyType> formula, std::vector<FairyType> fairies) {
        return FairyCombinConfigModel{.formula = formula}.IsEqualFormula(fairies);
    };
    EXPECT_TRUE(matches({a1, a2}, {a2, a3, a1}));
    EXPECT_FALSE(matches({a1, a2}, {a1, a1}));
    EXPECT_FALSE(matches({a1, a1}, {a1, a2}));
    EXPECT_FALSE(matches({}, {a1}));
}

} // namespace

} // namespace dewdrop
