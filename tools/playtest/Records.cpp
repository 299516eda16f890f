/*
 * Builds saved records for set stages of the game. TutorialDone starts from a first run; Halfway
 * and AllOpen open furniture on top of it, and Complete is AllOpen with all fairies in one home.
 */
#include "playtest/Records.h"

#include "foundation/config/ConfigManager.h"

namespace dewdrop {

namespace {

void Unpack(MyDataInfo& record, SceneNameType room, FurnBaseNameType piece)
{
    // Added only if missing, so that opening a piece twice makes no duplicate.
    if (!record.FindFurniture(room, piece))
        record.unlockFurnDic[room].push_back({piece, false, FurnGiftType::furnGiftBox1});
    // Looked up afresh, as the entry may only just have been added.
    record.FindFurniture(room, piece)->isOpenGiftBox = true;
}

} // namespace

MyDataInfo Records::TutorialDone(const std::vector<FairyType>& grown)
{
    using enum FurnBaseNameType;

    MyDataInfo record = MyDataInfo::FirstRun();
    record.firstInGame = false;
    record.getInAppReviewList = {true, true};
    record.finNoobGuide = EnumValues<NoobGuideEnum>();
    record.isUnlockYardDoor = true;
    for (const auto piece : {furn_trampoline, furn_xjyyy, furn_combinMachine})
        Unpack(record, SceneNameType::fairyRoom, piece);
    Unpack(record, SceneNameType::backyard, furn_plantField);

    // Drops any fairies of the first run, so that just the given ones are owned.
    record.ownedFairys.clear();
    for (const FairyType type : grown) {
        record.ownedFairys.push_back(
            {.fairyType = type, .parSceneType = SceneNameType::fairyRoom, .isGrowUp = true});
    }
    return record;
}

MyDataInfo Records::Halfway()
{
    using enum FairyType;

    MyDataInfo record = TutorialDone({a1, a2, a3, a4, a5, a6, b1, b2});
    const auto& rows = ConfigManager::Instance().GetConfigModels<FurnUnlockSortConfigModel>();
    // The first half in table order, rounded down: 41 rows open 20.
    for (const auto& row : std::span(rows).first(rows.size() / 2))
        Unpack(record, row.sceneType, row.furnType);
    return record;
}

MyDataInfo Records::AllOpen(const std::vector<FairyType>& grown)
{
    MyDataInfo record = TutorialDone(grown);
    for (const auto& row : ConfigManager::Instance().GetConfigModels<FurnUnlockSortConfigModel>())
        Unpack(record, row.sceneType, row.furnType);
    for (const auto& [food, seeds] : record.ownSeedDic) {
        // Counts that are already there are kept.
        if (!record.foodCount.contains(food))
            record.foodCount[food] = 5;
    }
    return record;
}

MyDataInfo Records::Complete(SceneNameType home)
{
    std::vector<FairyType> types = EnumValues<FairyType>();
    // The enum lists none as a value, but it is no fairy to own.
    std::erase(types, FairyType::none);
    MyDataInfo record = AllOpen(types);
    for (OwnedFairyDetail& fairy : record.ownedFairys)
        fairy.parSceneType = home;
    return record;
}

} // namespace dewdrop
