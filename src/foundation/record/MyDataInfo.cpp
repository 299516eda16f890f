#include "foundation/record/MyDataInfo.h"

#include "foundation/config/ConfigManager.h"

namespace dewdrop {

namespace {

using enum FurnBaseNameType;

struct Count {
    std::string_view name;
    int MyDataInfo::* member;
    int least;
};

constexpr std::array kCounts{
    Count{"GetInRoom", &MyDataInfo::GetInRoom, 0},
    Count{"jumpGamePlayTimes", &MyDataInfo::jumpGamePlayTimes, 0},
    Count{"coinNum", &MyDataInfo::coinNum, -MyDataInfo::kLargestCount},
    Count{"jumpGame_maxScore", &MyDataInfo::jumpGame_maxScore, 0},
    Count{"catchThingGame_maxScore", &MyDataInfo::catchThingGame_maxScore, 0},
    Count{"searchThingGame_maxScore", &MyDataInfo::searchThingGame_maxScore, 0},
    Count{"nowPaintFrameCount", &MyDataInfo::nowPaintFrameCount, 0},
    Count{"nowPaintIndex", &MyDataInfo::nowPaintIndex, 0},
    Count{"coinAdWatchTimes", &MyDataInfo::coinAdWatchTimes, 0},
    Count{"jumpGameWinTimes", &MyDataInfo::jumpGameWinTimes, 0},
    Count{"paintGameWinTimes", &MyDataInfo::paintGameWinTimes, 0},
    Count{"catchThingWinTimes", &MyDataInfo::catchThingWinTimes, 0},
    Count{"searchThingWinTimes", &MyDataInfo::searchThingWinTimes, 0},
    Count{"dressUp_coinUnlockTimes", &MyDataInfo::dressUp_coinUnlockTimes, 0},
    Count{"openGameTimes", &MyDataInfo::openGameTimes, 0}};

/// The furniture that the tutorial gives. Any other piece comes from the jump game, which opens
/// only once the tutorial is over.
constexpr std::array kTutorialFurniture{furn_trampoline, furn_xjyyy, furn_combinMachine,
                                        furn_plantField};

/// Notes something that the game never stores, and that reading has mended or left out.
void Note(Reader& reader, std::string_view member, std::string_view problem)
{
    const Reader::Step step(reader, member);
    reader.Fail(problem);
}

/// True when it left any out. The keys are enum members, so `kept` stays short.
template <class Item, class Key>
bool KeepFirstOfEach(std::vector<Item>& items, Key keyOf)
{
    std::vector<Item> kept;
    for (Item& item : items) {
        if (std::ranges::find(kept, std::invoke(keyOf, item), keyOf) == kept.end())
            kept.push_back(std::move(item));
    }
    const bool leftOut = kept.size() != items.size();
    items = std::move(kept);
    return leftOut;
}

void MendCounts(MyDataInfo& record, Reader& reader)
{
    for (const Count& count : kCounts) {
        int& value = record.*count.member;
        if (const int kept = MyDataInfo::Bounded(value, count.least); kept != value) {
            Note(reader, count.name, fmt::format("{} is out of range", value));
            value = kept;
        }
    }

    if (record.foodCount.contains(FairyFoodType::none)) {
        Note(reader, "foodCount", "there is no food called none");
        record.foodCount.erase(FairyFoodType::none);
    }
    for (auto& [food, count] : record.foodCount) {
        if (const int kept = MyDataInfo::Bounded(count); kept != count) {
            Note(reader, "foodCount", fmt::format("{} is out of range", count));
            count = kept;
        }
    }
}

/// Read place by place, since leaving a bad entry out would move plants to other fields. The
/// backyard has no more fields than these.
std::vector<PlantData> ReadFields(const Json& stored, Reader& reader)
{
    if (stored.Items().size() != MyDataInfo::kPlantFieldCount)
        Note(reader, "plantDatas",
             fmt::format("{} fields, not {}", stored.Items().size(), MyDataInfo::kPlantFieldCount));
    std::vector<PlantData> fields(MyDataInfo::kPlantFieldCount);
    Reader alreadyNoted;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        ReadValue(stored[i], fields[i], alreadyNoted);
        const std::int64_t stamp = fields[i].ripeStamp;
        fields[i].ripeStamp = Clamp<std::int64_t>(stamp, 0, DateTime::kMaxTicks);
        if (fields[i].ripeStamp != stamp)
            Note(reader, "plantDatas", fmt::format("ripeStamp {} is no time", stamp));
    }
    return fields;
}

void MendFairies(std::vector<OwnedFairyDetail>& fairies, Reader& reader)
{
    if (std::erase_if(fairies,
                      [](const auto& fairy) { return fairy.fairyType == FairyType::none; }))
        Note(reader, "ownedFairys", "an entry names no fairy");
    if (KeepFirstOfEach(fairies, &OwnedFairyDetail::fairyType))
        Note(reader, "ownedFairys", "a fairy is listed twice");
    // No other room shows eggs, and one that cannot hatch could never be had again.
    for (OwnedFairyDetail& fairy : fairies) {
        if (!fairy.isGrowUp && fairy.parSceneType != SceneNameType::fairyRoom) {
            Note(reader, "ownedFairys", "an egg lies outside the fairy room");
            fairy.parSceneType = SceneNameType::fairyRoom;
        }
    }
}

void MendFurniture(std::vector<FurnUnlockDetail>& pieces, Reader& reader)
{
    if (std::erase_if(pieces,
                      [](const auto& piece) { return EnumName(piece.furnBaseType).empty(); }))
        Note(reader, "unlockFurnDic", "an entry names no piece of furniture");
    if (KeepFirstOfEach(pieces, &FurnUnlockDetail::furnBaseType))
        Note(reader, "unlockFurnDic", "a piece is listed twice");
    // Only stored, so a box without a kind is no damage.
    for (FurnUnlockDetail& piece : pieces) {
        if (!piece.isOpenGiftBox && piece.giftType == FurnGiftType::none)
            piece.giftType = FurnGiftType::furnGiftBox1;
    }
}

void MendLitter(std::vector<TrashSaveData>& litter, Reader& reader)
{
    if (std::erase_if(litter, [](const TrashSaveData& piece) {
            return piece.trashType == TrashType::none ||
                   !std::isfinite(piece.pos.x + piece.pos.y + piece.pos.z);
        }))
        Note(reader, "sceneTrashes", "a piece of litter has no kind or place");
}

bool IsLonger(const Json& list, std::size_t most)
{
    return list.IsArray() && list.Items().size() > most;
}

Json FirstOf(const Json& list, std::size_t most)
{
    return Json::Array(list.Items().begin(), list.Items().begin() + static_cast<long>(most));
}

/// The stored record with each list cut to the most entries that the game ever makes, or nothing
/// when none is longer. So a list of millions costs no more to read than the game's own.
std::optional<Json> CutLists(const Json& stored, Reader& reader)
{
    std::optional<Json> cut;
    const auto copy = [&]() -> Json& { return cut ? *cut : cut.emplace(stored); };
    const auto cutList = [&](std::string_view name, std::size_t most) {
        const Json& list = stored[name];
        if (!IsLonger(list, most))
            return;
        Note(reader, name,
             fmt::format("{} entries, more than the game makes", list.Items().size()));
        copy().Set(name, FirstOf(list, most));
    };
    // Each room's list, or the list under `inner` in each room's record.
    const auto cutInRooms = [&](std::string_view name, std::size_t most, std::string_view inner) {
        std::optional<Json> rooms;
        for (const auto& [room, entry] : stored[name].Entries()) {
            const Json& list = inner.empty() ? entry : entry[inner];
            if (!IsLonger(list, most))
                continue;
            Note(reader, name,
                 fmt::format("{} entries in {}, more than the game makes", list.Items().size(),
                             room));
            Json kept = FirstOf(list, most);
            (rooms ? *rooms : rooms.emplace(stored[name]))
                .Set(room,
                     inner.empty() ? std::move(kept) : Json(entry).Set(inner, std::move(kept)));
        }
        if (rooms)
            copy().Set(name, std::move(*rooms));
    };

    cutList("finNoobGuide", EnumValues<NoobGuideEnum>().size());
    cutList("ownedFairys", EnumValues<FairyType>().size());
    cutList("plantDatas", MyDataInfo::kPlantFieldCount);
    cutList("getInAppReviewList", MyDataInfo::kReviewFlagCount);
    cutInRooms("unlockFurnDic", EnumValues<FurnBaseNameType>().size(), {});
    cutInRooms("sceneTrashes", MyDataInfo::kMostLitterPerRoom, "trashDatas");
    return cut;
}

/// Where a stored member that no player is ever without came to nothing, they get it anew.
void RestoreEssentials(MyDataInfo& record, Reader& reader)
{
    const auto restore = [&](std::string_view name, auto member) {
        if ((record.*member).empty()) {
            Note(reader, name, "empty");
            record.*member = MyDataInfo::FirstRun().*member;
        }
    };
    restore("foodCount", &MyDataInfo::foodCount);
    restore("ownedFairys", &MyDataInfo::ownedFairys);
    restore("clothesLockDetails", &MyDataInfo::clothesLockDetails);
    restore("unlockFurnDic", &MyDataInfo::unlockFurnDic);
}

bool IsTutorialGift(FurnBaseNameType piece)
{
    return std::ranges::find(kTutorialFurniture, piece) != kTutorialFurniture.end();
}

/// How many of the tutorial's milestones the rest of the record shows to have been passed, each
/// by what that step leaves behind.
std::size_t MilestonesShownBy(MyDataInfo& record)
{
    const auto owns = [&](FairyType type) { return record.FindFairy(type) != nullptr; };
    const auto hasPiece = [&](FurnBaseNameType piece) {
        return record.FindFurniture(SceneNameType::fairyRoom, piece) != nullptr;
    };
    const bool ownsOthers = std::ranges::any_of(record.ownedFairys, [](const auto& fairy) {
        return fairy.fairyType != FairyType::a1 && fairy.fairyType != FairyType::a2;
    });
    const bool hasOtherPieces = std::ranges::any_of(record.unlockFurnDic, [](const auto& room) {
        return std::ranges::any_of(room.second, [](const FurnUnlockDetail& piece) {
            return !IsTutorialGift(piece.furnBaseType);
        });
    });
    // The games, the wheel and the videos stay shut while the tutorial runs.
    const bool hasPlayedOn = record.isUnlockYardDoor || hasOtherPieces ||
                             record.jumpGamePlayTimes > 0 || record.jumpGameWinTimes > 0 ||
                             record.paintGameWinTimes > 0 || record.catchThingWinTimes > 0 ||
                             record.searchThingWinTimes > 0 || record.nowPaintFrameCount > 0 ||
                             record.coinAdWatchTimes > 0 || !record.getWheelCoinDays.empty();

    const auto* first = record.FindFairy(FairyType::a1);
    const std::array shown{first && first->isGrowUp,
                           hasPiece(furn_trampoline) || hasPiece(furn_xjyyy), owns(FairyType::a2),
                           hasPiece(furn_combinMachine) || ownsOthers, hasPlayedOn};
    const auto last = std::ranges::find(shown.rbegin(), shown.rend(), true);
    return static_cast<std::size_t>(shown.rend() - last);
}

/// A tutorial's progress that cannot be read is not taken for a new player's, since the tutorial
/// would then take back the coins and furniture that it gives.
void MendTutorial(MyDataInfo& record, const Json& stored, Reader& reader)
{
    const bool isKnown = stored.IsArray() && stored.Items().size() == record.finNoobGuide.size();
    if (KeepFirstOfEach(record.finNoobGuide, std::identity()))
        Note(reader, "finNoobGuide", "a step is listed twice");
    if (isKnown)
        return;
    const std::vector<NoobGuideEnum> milestones = EnumValues<NoobGuideEnum>();
    const std::size_t reached = std::max(record.finNoobGuide.size(), MilestonesShownBy(record));
    record.finNoobGuide.assign(milestones.begin(), milestones.begin() + reached);
}

/// Notes each member that the game writes and the stored text lacks. Lists are compared item by
/// item only while they are as long as stored, since a list that lost items has been noted.
void NoteMissingMembers(const Json& stored, const Json& written, Reader& reader)
{
    if (written.IsObject() && stored.IsObject()) {
        for (const auto& [name, member] : written.Entries()) {
            if (!stored.Has(name)) {
                Note(reader, name, "missing");
                continue;
            }
            const Reader::Step step(reader, name);
            NoteMissingMembers(stored[name], member, reader);
        }
    } else if (written.IsArray() && stored.IsArray() &&
               written.Items().size() == stored.Items().size()) {
        for (std::size_t i = 0; i < written.Items().size(); ++i) {
            const Reader::Step step(reader, i);
            NoteMissingMembers(stored[i], written[i], reader);
        }
    }
}

/// The member of the record in which a problem was noted, by a reader whose place is `place`; empty
/// when it was noted outside any member.
std::string_view MemberOf(std::string_view problem, std::string_view place)
{
    const std::string_view steps = " > ";
    if (!problem.starts_with(place) || !problem.substr(place.size()).starts_with(steps))
        return {};
    const std::string_view inner = problem.substr(place.size() + steps.size());
    // The game's member names are plain words.
    return inner.substr(0, inner.find_first_of(": "));
}

/// Whether the stored member reads without a problem. It is read alone, since whether a member is
/// whole never depends on the others; so its own problems come first, within those noted.
bool IsWholeMember(const Json& stored, std::string_view name)
{
    static constexpr std::string_view kAlone = "alone";
    Reader reader{std::string(kAlone)};
    MyDataInfo::FromJson(Json(Json::Members{}).Set(name, stored[name]), reader);
    return std::ranges::none_of(reader.Problems(), [name](std::string_view problem) {
        return MemberOf(problem, kAlone) == name;
    });
}

/// The members of a stored record that are not whole, of those that the record writes. One reading
/// names them all, unless it noted too many problems to keep, or one outside any member; then each
/// member that it did not name is read alone.
std::vector<std::string> DamagedMembers(const Json& stored, const Json& written)
{
    static constexpr std::string_view kStored = "stored";
    Reader reader{std::string(kStored)};
    MyDataInfo::FromJson(stored, reader);
    std::vector<std::string> damaged;
    bool namesAll = reader.ProblemCount() == reader.Problems().size();
    for (const std::string& problem : reader.Problems()) {
        const std::string_view member = MemberOf(problem, kStored);
        namesAll = namesAll && !member.empty();
        if (!member.empty() && std::ranges::find(damaged, member) == damaged.end())
            damaged.emplace_back(member);
    }
    if (namesAll)
        return damaged;
    for (const auto& [name, unused] : written.Entries()) {
        if (std::ranges::find(damaged, name) == damaged.end() && !IsWholeMember(stored, name))
            damaged.push_back(name);
    }
    return damaged;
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
    const std::optional<Json> cut = CutLists(json, reader);
    ReadValue(cut ? *cut : json, record, reader);

    MendCounts(record, reader);
    record.plantDatas = ReadFields(json["plantDatas"], reader);
    if (record.getInAppReviewList.size() != kReviewFlagCount) {
        Note(reader, "getInAppReviewList", fmt::format("not {} flags", kReviewFlagCount));
        record.getInAppReviewList.resize(kReviewFlagCount);
    }
    MendFairies(record.ownedFairys, reader);
    for (auto& [room, pieces] : record.unlockFurnDic)
        MendFurniture(pieces, reader);
    for (auto& [room, litter] : record.sceneTrashes)
        MendLitter(litter.trashDatas, reader);
    RestoreEssentials(record, reader);
    MendTutorial(record, json["finNoobGuide"], reader);
    NoteMissingMembers(json, record.ToJson(), reader);
    return record;
}

MyDataInfo MyDataInfo::FromCopies(std::span<const Json* const> texts, Reader& reader)
{
    const Json written = MyDataInfo().ToJson();
    // Worked out only for a text that is needed, since each costs a reading of it.
    std::vector<std::optional<std::vector<std::string>>> damaged(texts.size());
    const auto holdsWhole = [&](std::size_t text, const std::string& name) {
        if (!texts[text]->Has(name))
            return false;
        if (!damaged[text])
            damaged[text] = DamagedMembers(*texts[text], written);
        return std::ranges::find(*damaged[text], name) == damaged[text]->end();
    };

    Json gathered(Json::Members{});
    for (const auto& [name, unused] : written.Entries()) {
        std::optional<std::size_t> from;
        for (std::size_t text = 0; text < texts.size() && !from; ++text) {
            if (holdsWhole(text, name))
                from = text;
        }
        for (std::size_t text = 0; text < texts.size() && !from; ++text) {
            if (texts[text]->Has(name))
                from = text;
        }
        if (from)
            gathered.Set(name, (*texts[*from])[name]);
    }
    return FromJson(gathered, reader);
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
