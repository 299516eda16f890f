#pragma once

#include "foundation/core/GameTypes.h"
#include "foundation/time/DateTime.h"
#include "platform/scene/Fields.h"

#include <optional>
#include <string>
#include <vector>

// The small records within the saved record.

namespace dewdrop {

struct WearClothesInfo {
    /// The name of the item worn on each part.
    OrderedMap<ClothesPartType, std::string> wearClothesDic;

    /// The places that the worn parts take up.
    ClothesPartSitType GetWearSitType() const;
    WearClothesInfo Copy() const { return *this; }

    DEW_RECORD(wearClothesDic)
};

/// A fairy that the player owns, or its egg until `isGrowUp`.
struct OwnedFairyDetail {
    FairyType fairyType = FairyType::none;
    /// The room that it lives in.
    SceneNameType parSceneType = SceneNameType::None;
    /// The door that it is on its way through.
    std::optional<std::string> throughDoorName{};
    bool isGrowUp = false;
    TimeSpan hatchDuration{};
    DateTime growUpTime{};
    WearClothesInfo wearClothesInfo{};

    DEW_RECORD(fairyType, parSceneType, throughDoorName, isGrowUp, hatchDuration, growUpTime,
               wearClothesInfo)
};

/// A piece of furniture that has been unlocked.
struct FurnUnlockDetail {
    /// No member until it is set, so that an unreadable entry unlocks nothing.
    FurnBaseNameType furnBaseType{-1};
    bool isOpenGiftBox = false;
    FurnGiftType giftType = FurnGiftType::none;
    bool isJustUnlock = false;

    DEW_RECORD(furnBaseType, isOpenGiftBox, giftType, isJustUnlock)
};

/// A `Vec3` that is saved as an object rather than a list.
struct SavedPoint {
    float x = 0, y = 0, z = 0;

    SavedPoint() = default;
    SavedPoint(Vec3 point) : x(point.x), y(point.y), z(point.z) {}
    operator Vec3() const { return {x, y, z}; }
    bool operator==(const SavedPoint&) const = default;

    DEW_RECORD(x, y, z)
};

/// A piece of litter.
struct TrashSaveData {
    SavedPoint pos;
    TrashType trashType = TrashType::none;

    bool operator==(const TrashSaveData&) const = default;

    DEW_RECORD(pos, trashType)
};

/// The litter of one room.
struct SceneTrashSaveData {
    DateTime lastCreatTime;
    std::vector<TrashSaveData> trashDatas;

    DEW_RECORD(lastCreatTime, trashDatas)
};

} // namespace dewdrop
