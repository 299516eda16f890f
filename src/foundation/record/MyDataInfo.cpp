#include "foundation/record/MyDataInfo.h"

#include "foundation/config/ConfigManager.h"

namespace dewdrop {

namespace {

/// Far beyond any real play, and far enough below overflow to go on counting.
constexpr int kLargestCount = 1'000'000'000;

template <class Item, class Key>
void KeepFirstOfEach(std::vector<Item>& items, Key keyOf)
{
    std::vector<Item> kept;
    for (Item& item : items) {
        if (std::ranges::find(kept, std::invoke(keyOf, item), keyOf) == kept.end())
            kept.push_back(std::move(item));
    }
    items = std::move(kept);
}

void MendCounts(MyDataInfo& record)
{
    for (int* count :
         {&record.GetInRoom, &record.jumpGamePlayTimes, &record.jumpGame_maxScore,
          &record.catchThingGame_maxScore, &record.searchThingGame_maxScore,
          &record.nowPaintFrameCount, &record.nowPaintIndex, &record.coinAdWatchTimes,
          &record.jumpGameWinTimes, &record.paintGameWinTimes, &record.catchThingWinTimes,
          &record.searchThingWinTimes, &record.dressUp_coinUnlockTimes, &record.openGameTimes})
        *count = Clamp(*count, 0, kLargestCount);

    record.coinNum = Clamp(record.coinNum, -kLargestCount, kLargestCount);
    record.foodCount.erase(FairyFoodType::none);
    for (auto& [food, count] : record.foodCount)
        count = Clamp(count, -kLargestCount, kLargestCount);
}

/// Read place by place, since leaving a bad entry out would move plants to other fields.
std::vector<PlantData> ReadFields(const Json& stored)
{
    std::vector<PlantData> fields(std::max(stored.Items().size(), MyDataInfo::kPlantFieldCount));
    Reader alreadyNoted;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        ReadValue(stored[i], fields[i], alreadyNoted);
        fields[i].ripeStamp = Clamp<std::int64_t>(fields[i].ripeStamp, 0, DateTime::kMaxTicks);
    }
    return fields;
}

void MendFairies(std::vector<OwnedFairyDetail>& fairies)
{
    std::erase_if(fairies, [](const auto& fairy) { return fairy.fairyType == FairyType::none; });
    KeepFirstOfEach(fairies, &OwnedFairyDetail::fairyType);
    // No other room shows eggs, and one that cannot hatch could never be had again.
    for (OwnedFairyDetail& fairy : fairies) {
        if (!fairy.isGrowUp)
            fairy.parSceneType = SceneNameType::fairyRoom;
    }
}

void MendFurniture(std::vector<FurnUnlockDetail>& pieces)
{
    std::erase_if(pieces, [](const auto& piece) { return EnumName(piece.furnBaseType).empty(); });
    KeepFirstOfEach(pieces, &FurnUnlockDetail::furnBaseType);
    for (FurnUnlockDetail& piece : pieces) {
        if (!piece.isOpenGiftBox && piece.giftType == FurnGiftType::none)
            piece.giftType = FurnGiftType::furnGiftBox1;
    }
}

/// Where a stored member that no player is ever without came to nothing, they get it anew.
void RestoreEssentials(MyDataInfo& record, const Json& stored)
{
    const auto restore = [&](std::string_view name, auto member) {
        if (stored.Has(name) && (record.*member).empty())
            record.*member = MyDataInfo::FirstRun().*member;
    };
    restore("foodCount", &MyDataInfo::foodCount);
    restore("ownedFairys", &MyDataInfo::ownedFairys);
    restore("clothesLockDetails", &MyDataInfo::clothesLockDetails);
    restore("unlockFurnDic", &MyDataInfo::unlockFurnDic);
}

} // namespace

MyDataInfo MyDataInfo::FirstRun()
{
    MyDataInfo record;
    record.storeVersion_ios = "0.0.1";
    record.firstInGame = true;
    record.foodCount[FairyFoodType::taco] = -1;
    for (const FairyFoodType food : EnumValues<FairyFoodType>()) {
        if (food != FairyFoodType::none)
            record.ownSeedDic[food] = 0;
    }
    for (const auto& row : ConfigManager::Instance().GetConfigModels<ClothesConfigModel>())
        record.clothesLockDetails[row.partType] = row.lockDetail;
    record.plantDatas.resize(kPlantFieldCount);
    record.unlockFurnDic[SceneNameType::backyard] = {
        {.furnBaseType = FurnBaseNameType::furn_plantField,
         .giftType = FurnGiftType::furnGiftBox1}};
    record.ownedFairys = {{.fairyType = FairyType::a1, .parSceneType = SceneNameType::fairyRoom}};
    return record;
}

MyDataInfo MyDataInfo::FromJson(const Json& json, Reader& reader)
{
    MyDataInfo record;
    reader.ignoreUnknownMembers = true;
    ReadValue(json, record, reader);

    MendCounts(record);
    record.plantDatas = ReadFields(json["plantDatas"]);
    record.getInAppReviewList.resize(kReviewFlagCount);
    KeepFirstOfEach(record.finNoobGuide, std::identity());
    MendFairies(record.ownedFairys);
    for (auto& [room, pieces] : record.unlockFurnDic)
        MendFurniture(pieces);
    for (auto& [room, litter] : record.sceneTrashes) {
        std::erase_if(litter.trashDatas, [](const TrashSaveData& piece) {
            return piece.trashType == TrashType::none ||
                   !std::isfinite(piece.pos.x + piece.pos.y + piece.pos.z);
        });
    }
    RestoreEssentials(record, json);
    return record;
}

Json MyDataInfo::ToJson() const
{
    return WriteValue(*this);
}

OwnedFairyDetail* MyDataInfo::FindFairy(FairyType type)
{
    const auto found = std::ranges::find(ownedFairys, type, &OwnedFairyDetail::fairyType);
    return found == ownedFairys.end() ? nullptr : &*found;
}

FurnUnlockDetail* MyDataInfo::FindFurniture(SceneNameType room, FurnBaseNameType piece)
{
    auto* pieces = unlockFurnDic.Find(room);
    if (!pieces)
        return nullptr;
    const auto found = std::ranges::find(*pieces, piece, &FurnUnlockDetail::furnBaseType);
    return found == pieces->end() ? nullptr : &*found;
}

} // namespace dewdrop
