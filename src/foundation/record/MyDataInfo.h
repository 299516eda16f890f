#pragma once

#include "foundation/config/ConfigModels.h"
#include "foundation/record/PlantData.h"
#include "foundation/record/RecordDetails.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace dewdrop {

/// The saved record: all of the player's progress. Everyone changes it in place.
///
/// Its lists move their entries as they grow, so keep a key (a fairy's type, a room) and look the
/// entry up when it is needed. Only `plantDatas` never changes its length.
struct MyDataInfo {
    static constexpr std::size_t kPlantFieldCount = 5;
    static constexpr std::size_t kReviewFlagCount = 2;
    /// A room drops no more litter than this.
    static constexpr std::size_t kMostLitterPerRoom = 20;
    /// No count in the record goes beyond this either way: far beyond any real play, and far
    /// enough below overflow to go on counting. Reading takes a count beyond it for damage, so
    /// play never raises one past it.
    static constexpr int kLargestCount = 1'000'000'000;

    /// The count brought within the record's bounds, `least` to `kLargestCount`.
    static constexpr int Bounded(std::int64_t count, int least = -kLargestCount)
    {
        return static_cast<int>(std::clamp<std::int64_t>(count, least, kLargestCount));
    }
    /// Adds to a count of the record, which stays within its bounds: a count at its cap stays
    /// there. Gives the new count.
    static int Add(int& count, int amount = 1)
    {
        return count = Bounded(std::int64_t{count} + amount);
    }

    /// What a new player starts with.
    static MyDataInfo FirstRun();
    /// Takes whatever is usable from a stored record. The reader's problems note all that keeps it
    /// from being whole: each member that the game writes and the text lacks, and each value that
    /// the game cannot use or never stores, which has been left out or mended. Takes time in
    /// proportion to the text's length.
    static MyDataInfo FromJson(const Json& json, Reader& reader);
    /// Reads several stored records as one, member by member: each member from the first that
    /// holds it whole, otherwise what can be read of it from the first that has it at all, and
    /// otherwise as `FromJson` makes up for a missing member. Each text is a JSON object.
    static MyDataInfo FromCopies(std::span<const Json* const> texts, Reader& reader);
    Json ToJson() const;

    /// Null when neither that fairy nor its egg is owned.
    OwnedFairyDetail* FindFairy(FairyType type);
    /// Null while the piece is locked.
    FurnUnlockDetail* FindFurniture(SceneNameType room, FurnBaseNameType piece);

    int dataVersion = 0;
    std::optional<std::string> storeVersion_ios;
    /// Until the first room switch of the first run.
    bool firstInGame = false;
    /// Unused; launches are counted in `openGameTimes`.
    int OpenGameTimes = 0;
    /// Visits to the fairy room.
    int GetInRoom = 0;
    int jumpGamePlayTimes = 0;
    int coinNum = 0;
    std::vector<int> paintPatternUnlockList;
    std::vector<int> paintingUnlockList;
    int jumpGame_maxScore = 0;
    int catchThingGame_maxScore = 0;
    int searchThingGame_maxScore = 0;
    OrderedMap<FairyFoodType, int> ownSeedDic;
    /// The food panel's stock. A food never obtained has no entry; a negative count is not shown.
    OrderedMap<FairyFoodType, int> foodCount;
    std::vector<OwnedFairyDetail> ownedFairys;
    std::vector<PlantData> plantDatas;
    OrderedMap<ClothesPartType, std::vector<ClothesLockDetail>> clothesLockDetails;
    /// Pictures painted so far.
    int nowPaintFrameCount = 0;
    int nowPaintIndex = 0;
    std::vector<DateTime> getWheelCoinDays;
    OrderedMap<SceneNameType, SceneTrashSaveData> sceneTrashes;
    /// The step reached on the video-for-coins ladder.
    int coinAdWatchTimes = 0;
    std::vector<NoobGuideEnum> finNoobGuide;
    OrderedMap<SceneNameType, std::vector<FurnUnlockDetail>> unlockFurnDic;
    bool isUnlockYardDoor = false;
    int jumpGameWinTimes = 0;
    int paintGameWinTimes = 0;
    int catchThingWinTimes = 0;
    int searchThingWinTimes = 0;
    int dressUp_adUnlockTimes = 0;
    int dressUp_coinUnlockTimes = 0;
    int openGameTimes = 0;
    /// Whether a review has been asked for: after the second visit, and after the second launch.
    std::vector<bool> getInAppReviewList{false, false};

    DEW_RECORD(dataVersion, storeVersion_ios, firstInGame, OpenGameTimes, GetInRoom,
               jumpGamePlayTimes, coinNum, paintPatternUnlockList, paintingUnlockList,
               jumpGame_maxScore, catchThingGame_maxScore, searchThingGame_maxScore, ownSeedDic,
               foodCount, ownedFairys, plantDatas, clothesLockDetails, nowPaintFrameCount,
               nowPaintIndex, getWheelCoinDays, sceneTrashes, coinAdWatchTimes, finNoobGuide,
               unlockFurnDic, isUnlockYardDoor, jumpGameWinTimes, paintGameWinTimes,
               catchThingWinTimes, searchThingWinTimes, dressUp_adUnlockTimes,
               dressUp_coinUnlockTimes, openGameTimes, getInAppReviewList)
};

} // namespace dewdrop
