#include "foundation/record/SaveReadInfo.h"

#include "platform/storage/Storage.h"
#include "support/AppTest.h"
#include "support/TimeZone.h"

namespace dewdrop {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class SaveReadInfoTest : public AppTest {
protected:
    SaveReadInfoTest()
    {
        UseContent(
            {{"tables/config/binary/ClothesConfig.json", R"([
            {"partType": "wing", "lockDetail": [{"clothesName": "old"}]},
            {"partType": 1, "lockDetail": [{"clothesName": "1", "lockType": "coin", "costCoin": 20}]},
            {"partType": "wing", "lockDetail": []}])"},
             {"tables/config/binary/PlantConfig.json", R"([{"foodType": "corn", "time": 100}])"}});
    }

    static std::string Stored() { return Storage::Read("prefs/data").value_or(""); }

    MyDataInfo& StartWith(std::string_view text)
    {
        Restart();
        Storage::Write("prefs/data", text);
        return SavedRecord();
    }

    /// The contents of every file in the preferences' folder.
    std::vector<std::string> AllStored() const
    {
        std::vector<std::string> texts;
        for (const auto& file : fs::directory_iterator(options.paths.data / "prefs"))
            texts.push_back(Storage::Read("prefs/" + file.path().filename().string()).value_or(""));
        return texts;
    }
};

TEST_F(SaveReadInfoTest, FirstRunIsStoredInItsExactForm)
{
    SavedRecord();
    const std::string field = R"({"fieldId":0,"plant":0,"ripeStamp":0})";
    EXPECT_EQ(
        Stored(),
        R"({"dataVersion":0,"storeVersion_ios":"0.0.1","firstInGame":true,"OpenGameTimes":0,)"
        R"("GetInRoom":0,"jumpGamePlayTimes":0,"coinNum":0,"paintPatternUnlockList":[],)"
        R"("paintingUnlockList":[],"jumpGame_maxScore":0,"catchThingGame_maxScore":0,)"
        R"("searchThingGame_maxScore":0,"ownSeedDic":{"carrot":0,"cabbage":0,"corn":0,"pumpkin":0,)"
        R"("cake":0,"watermelon":0,"taco":0},"foodCount":{"taco":-1},"ownedFairys":[{"fairyType":1,)"
        R"("parSceneType":3,"throughDoorName":null,"isGrowUp":false,"hatchDuration":"00:00:00",)"
        R"("growUpTime":"0001-01-01T00:00:00","wearClothesInfo":{"wearClothesDic":{}}}],)"
        R"("plantDatas":[)" +
            fmt::format("{0},{0},{0},{0},{0}", field) +
            R"(],"clothesLockDetails":{"wing":[],"hat":[{"clothesName":"1","lockType":3,)"
            R"("costCoin":20}]},"nowPaintFrameCount":0,"nowPaintIndex":0,"getWheelCoinDays":[],)"
            R"("sceneTrashes":{},"coinAdWatchTimes":0,"finNoobGuide":[],"unlockFurnDic":{"backyard":)"
            R"([{"furnBaseType":19,"isOpenGiftBox":false,"giftType":1,"isJustUnlock":false}]},)"
            R"("isUnlockYardDoor":false,"jumpGameWinTimes":0,"paintGameWinTimes":0,)"
            R"("catchThingWinTimes":0,"searchThingWinTimes":0,"dressUp_adUnlockTimes":0,)"
            R"("dressUp_coinUnlockTimes":0,"openGameTimes":0,"getInAppReviewList":[false,false]})");
}

TEST_F(SaveReadInfoTest, PlayedRecordComesBackAsItWasStored)
{
    const TimeZone zone("IST-5:30");
    const std::vector<std::string> members{
        R"("foodCount":{"taco":-1,"corn":2,"carrot":0})",
        R"("ownedFairys":[{"fairyType":25,"parSceneType":5,"throughDoorName":"backyardDoor",)"
        R"("isGrowUp":true,"hatchDuration":"1.02:03:04.5000000",)"
        R"("growUpTime":"2026-03-01T10:00:00.25+05:30",)"
        R"("wearClothesInfo":{"wearClothesDic":{"wing":"2","hat":"1"}}}])",
        R"("sceneTrashes":{"backyard":{"lastCreatTime":"2026-02-28T23:59:59+05:30",)"
        R"("trashDatas":[{"pos":{"x":0.1,"y":-3.25,"z":-3.25},"trashType":5}]}})",
        R"("getInAppReviewList":[true,false])"};
    std::string text =
        R"({"unheardOf":1,"plantDatas":[{"plant":3,"ripeStamp":639079560001234567}])";
    for (const std::string& member : members)
        text += "," + member;

    StartWith(text + "}");
    Restart();

    for (const std::string& member : members)
        EXPECT_THAT(Stored(), HasSubstr(member));
    EXPECT_THAT(Stored(), HasSubstr(R"({"fieldId":0,"plant":3,"ripeStamp":639079560001234567})"));
    EXPECT_THAT(Stored(), HasSubstr(R"("storeVersion_ios":null)"));
}

TEST_F(SaveReadInfoTest, ChangesWaitForTheBackgroundOrTheEnd)
{
    SavedRecord().coinNum = 7;
    Wait(1);
    EXPECT_THAT(Stored(), HasSubstr(R"("coinNum":0,)"));
    player->Background();
    EXPECT_THAT(Stored(), HasSubstr(R"("coinNum":7,)"));

    SavedRecord().coinNum = 8;
    Restart();
    EXPECT_EQ(SavedRecord().coinNum, 8);
}

TEST_F(SaveReadInfoTest, FailedSaveIsReportedAndMadeUpForAtTheNext)
{
    SavedRecord().coinNum = 5;
    const fs::path prefs = options.paths.data / "prefs";
    fs::rename(prefs, folder / "away");
    Storage::Write("prefs", "a file where the folder should be");

    SaveReadInfo::Instance().CreateJson();
    EXPECT_THAT(Take(Happening::Error), Not(IsEmpty()));

    fs::remove(prefs);
    fs::rename(folder / "away", prefs);
    SaveReadInfo::Instance().CreateJson();
    EXPECT_THAT(Stored(), HasSubstr(R"("coinNum":5,)"));
}

TEST_F(SaveReadInfoTest, UnreadableTextsAreKeptAndTheLastGoodSaveGoesOn)
{
    SavedRecord().coinNum = 42;
    const std::vector<std::string> damaged{R"({"coinNum":4)", "", "[1]", "null", "\xff\xfe"};
    for (const std::string& text : damaged) {
        EXPECT_EQ(StartWith(text).coinNum, 42) << text;
        EXPECT_THAT(Take(Happening::Error), Not(IsEmpty()));
    }
    Restart();
    EXPECT_THAT(AllStored(), testing::IsSupersetOf(damaged));
}

TEST_F(SaveReadInfoTest, UnreadableTextWithoutABackupStartsANewGame)
{
    EXPECT_TRUE(StartWith("scribble").firstInGame);
    EXPECT_THAT(Take(Happening::Error), Not(IsEmpty()));
    EXPECT_THAT(AllStored(), testing::Contains("scribble"));
}

TEST_F(SaveReadInfoTest, UnusableValuesCostNothingButThemselves)
{
    MyDataInfo& record = StartWith(R"({
        "coinNum": 12, "GetInRoom": 2147483647, "openGameTimes": 1e30, "nowPaintIndex": -4,
        "jumpGameWinTimes": "many", "getInAppReviewList": [true], "getWheelCoinDays": ["soon"],
        "finNoobGuide": [0, 99, 1, 1], "foodCount": {"soup": 1, "corn": 2},
        "plantDatas": [null, {"plant": 3, "ripeStamp": -9223372036854775807}],
        "ownedFairys": [null, {"fairyType": 99}, {"fairyType": 2, "isGrowUp": true, "growUpTime": 3,
                        "wearClothesInfo": null}, {"fairyType": 2},
                        {"fairyType": 3, "parSceneType": 99}],
        "unlockFurnDic": {"attic": [], "fairyRoom": [{"furnBaseType": 77}, {"furnBaseType": 4, "giftType": 9}]},
        "sceneTrashes": {"fairyRoom": {"trashDatas": [{"trashType": 8}, {"trashType": 1}]}}})");

    EXPECT_EQ(record.coinNum, 12);
    EXPECT_LT(record.GetInRoom, std::numeric_limits<int>::max());
    EXPECT_EQ(record.nowPaintIndex, 0);
    EXPECT_THAT(record.getInAppReviewList, ElementsAre(true, false));
    EXPECT_THAT(record.finNoobGuide,
                ElementsAre(NoobGuideEnum::openFirstEgg, NoobGuideEnum::getFurn));
    EXPECT_EQ(WriteValue(record.foodCount).Dump(), R"({"corn":2})");
    ASSERT_THAT(record.plantDatas, SizeIs(5));
    EXPECT_EQ(record.plantDatas[1].plant, FairyFoodType::corn);
    EXPECT_EQ(record.plantDatas[1].ripeStamp, 0);
    ASSERT_THAT(record.ownedFairys, SizeIs(2));
    EXPECT_TRUE(record.ownedFairys[0].isGrowUp);
    EXPECT_EQ(record.ownedFairys[1].parSceneType, SceneNameType::fairyRoom);
    const auto& pieces = record.unlockFurnDic[SceneNameType::fairyRoom];
    ASSERT_THAT(pieces, SizeIs(1));
    EXPECT_EQ(pieces[0].furnBaseType, FurnBaseNameType::furn_wardrobe);
    EXPECT_EQ(pieces[0].giftType, FurnGiftType::furnGiftBox1);
    EXPECT_THAT(record.sceneTrashes[SceneNameType::fairyRoom].trashDatas, SizeIs(1));
}

TEST_F(SaveReadInfoTest, NullInPlaceOfWhatEveryPlayerHasGivesItAnew)
{
    MyDataInfo& record = StartWith(R"({"coinNum": 3, "ownedFairys": null, "plantDatas": null,
        "unlockFurnDic": null, "clothesLockDetails": null, "getInAppReviewList": null})");

    EXPECT_EQ(record.coinNum, 3);
    EXPECT_TRUE(record.FindFairy(FairyType::a1));
    EXPECT_TRUE(record.FindFurniture(SceneNameType::backyard, FurnBaseNameType::furn_plantField));
    EXPECT_TRUE(record.clothesLockDetails.contains(ClothesPartType::hat));
    EXPECT_THAT(record.plantDatas, SizeIs(5));
    EXPECT_THAT(record.getInAppReviewList, ElementsAre(false, false));
}

TEST_F(SaveReadInfoTest, PlantGrowsByTheWallClockAcrossRuns)
{
    SavedRecord().plantDatas[2].DoPlant(FairyFoodType::corn);
    EXPECT_THAT(Stored(), HasSubstr(R"("plant":3)"));

    player->GetHost().MoveClock(std::chrono::seconds(59));
    Restart();
    PlantData& field = SavedRecord().plantDatas[2];
    field.Init();
    EXPECT_EQ(field.Phase(), PlantData::kHalfGrown);
    EXPECT_EQ(field.ProgressValue(), "00:00:40");
    EXPECT_FLOAT_EQ(field.Progress(), 0.4f);

    player->GetHost().MoveClock(std::chrono::seconds(41));
    EXPECT_EQ(field.ProgressValue(), "00:00:00");
    EXPECT_EQ(field.Status(), PlantFieldStatus::RIPE);
}

} // namespace

} // namespace dewdrop
