#pragma once

#include "foundation/core/GameTypes.h"
#include "foundation/time/TimeSpan.h"
#include "platform/scene/Fields.h"

#include <string>
#include <vector>

// The rows of the config tables.

namespace dewdrop {

DEW_ENUM(ConfigTableType, none = 0, JumpGameStairs = 2, FairyCombin = 3, ClothesConfig = 4,
         Plants = 5, FurnUnlockSort = 6)

/// Which table a row type belongs to, and where that table's text is.
struct ConfigTableAttribute {
    ConfigTableType type;
    std::string_view loadPath;
};

struct StairItemDetail {
    int mPosX = 0;
    bool isStrong = false;
    bool haveCoin = false;

    DEW_RECORD(mPosX, isStrong, haveCoin)
};

struct RowStairsDetail {
    std::vector<StairItemDetail> rowDetails;

    DEW_RECORD(rowDetails)
};

/// A layout of the jump game's stairs, from the bottom up.
struct StairsConfigModel {
    static constexpr ConfigTableAttribute kTable{ConfigTableType::JumpGameStairs,
                                                 "config/binary/StairsConfig"};
    std::string templateName;
    std::vector<RowStairsDetail> tStairsConfigModel;

    DEW_RECORD(templateName, tStairsConfigModel)
};

struct EggLockDetail {
    EggLockType lockType = EggLockType::unlock;
    int costCoin = 0;

    DEW_RECORD(lockType, costCoin)
};

/// A fairy that hatches from an egg, and the parents that combine into that egg.
struct FairyCombinConfigModel {
    static constexpr ConfigTableAttribute kTable{ConfigTableType::FairyCombin,
                                                 "config/binary/FairyCombinConfig"};
    FairyType fairyType = FairyType::none;
    std::vector<FairyType> formula;
    TimeSpan hatchDuration;
    EggLockDetail lockDetail;

    /// Whether there is a formula and these fairies hold every parent of it.
    bool IsEqualFormula(const std::vector<FairyType>& fairyTypes) const;

    DEW_RECORD(fairyType, formula, hatchDuration, lockDetail)
};

struct ClothesLockDetail {
    std::string clothesName;
    ClothesLockType lockType = ClothesLockType::unlock;
    int costCoin = 0;

    DEW_RECORD(clothesName, lockType, costCoin)
};

/// Read from a number, or from member names with commas between them.
template <>
struct Codec<ClothesPartSitType> {
    static bool Read(const Json& json, ClothesPartSitType& value, Reader& reader);
};

/// The attachment that each named slot of a skeleton shows.
using SlotAttachments = OrderedMap<std::string, std::string>;

/// One part of a fairy's outfit.
struct ClothesConfigModel {
    static constexpr ConfigTableAttribute kTable{ConfigTableType::ClothesConfig,
                                                 "config/binary/ClothesConfig"};
    ClothesPartType partType = ClothesPartType::fairyBody;
    ClothesPartSitType sitType = ClothesPartSitType::none;
    /// The authors' spreadsheet rows, which the game does not read.
    Json partData;
    std::vector<ClothesLockDetail> lockDetail;
    /// What each fairy shows there when it wears nothing of its own choice.
    OrderedMap<FairyType, SlotAttachments> fairySlotDic;
    /// By "clothes_" and the item's name.
    OrderedMap<std::string, SlotAttachments> clothesSlotDic;
    std::vector<std::string> slotNames;

    DEW_RECORD(partType, sitType, partData, lockDetail, fairySlotDic, clothesSlotDic, slotNames)
};

struct PlantConfig {
    static constexpr ConfigTableAttribute kTable{ConfigTableType::Plants,
                                                 "config/binary/PlantConfig"};
    FairyFoodType foodType = FairyFoodType::none;
    int coins = 0;
    int time = 0; ///< Seconds to ripen.
    int fruits = 0;

    DEW_RECORD(foodType, coins, time, fruits)
};

/// A piece of furniture; the table lists them in the order in which they unlock.
struct FurnUnlockSortConfigModel {
    static constexpr ConfigTableAttribute kTable{ConfigTableType::FurnUnlockSort,
                                                 "config/binary/FurnUnlockSortConfig"};
    FurnBaseNameType furnType{};
    SceneNameType sceneType = SceneNameType::None;

    DEW_RECORD(furnType, sceneType)
};

} // namespace dewdrop
