// How a room's furniture is unlocked, wrapped up and shown.

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/ConfigModels.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/SceneProperty.h"
#include "foundation/tools/ObjectPool.h"
#include "house/furniture/InterFurniture.h"
#include "house/rooms/CombinRoomBase.h"
#include "house/rooms/FurnGiftBox.h"

#include <fmt/format.h>

namespace dewdrop {
namespace {

// Analytics events: "players who own N pieces outdoors", "... indoors", "players who used X".
constexpr std::string_view kOwnsOutdoorPieces = "获得室外{0}个家具的人数";
constexpr std::string_view kOwnsIndoorPieces = "获得室内{0}个家具的人数";
constexpr std::string_view kUsedPiece = "和{}互动的人数";

constexpr std::string_view kGiftBox = "furnGiftBox/furnGiftBox1";

FurnGiftType RandomGiftType()
{
    using enum FurnGiftType;
    return Random::Pick(std::array{furnGiftBox1, furnGiftBox2, furnGiftBox3});
}

// Searches the records of all rooms, since the fixed order runs across rooms.
bool IsUnlockedAnywhere(FurnBaseNameType piece)
{
    return std::ranges::any_of(EnumValues<SceneNameType>(), [piece](SceneNameType room) {
        return SavedRecord().FindFurniture(room, piece) != nullptr;
    });
}

void RecordUnlock(SceneNameType room, const FurnUnlockDetail& unlock)
{
    auto& unlocks = SavedRecord().unlockFurnDic[room];
    // Added before the count is logged, so the third piece reports 3. Rooms other than the two
    // below log no event.
    unlocks.push_back(unlock);
    if (room == SceneNameType::backyard)
        MyFlurry::LogEvent(fmt::format(kOwnsOutdoorPieces, unlocks.size()));
    else if (room == SceneNameType::fairyRoom)
        MyFlurry::LogEvent(fmt::format(kOwnsIndoorPieces, unlocks.size()));
}

} // namespace

// Takes the first configured row that is not yet unlocked. No position is stored: with rows A, B,
// C and records for A and C, the next piece is B.
std::optional<FurnUnlockDetail> CombinRoomBase::AddAUnlockFurn_sort()
{
    for (const auto& row : ConfigManager::Instance().GetConfigModels<FurnUnlockSortConfigModel>()) {
        if (IsUnlockedAnywhere(row.furnType))
            continue;
        // The piece is just recorded here. Its box appears when ShowUnlockedFurniture next runs in
        // the room that the row names.
        const FurnUnlockDetail unlock{
            .furnBaseType = row.furnType, .giftType = RandomGiftType(), .isJustUnlock = true};
        RecordUnlock(row.sceneType, unlock);
        SaveReadInfo::Instance().CreateJson();
        return unlock;
    }
    return std::nullopt;
}

void CombinRoomBase::UnlockAFurn_sort()
{
    AddAUnlockFurn_sort();
}

Ref<FurnGiftBox> CombinRoomBase::CreatFurnGiftBox(Ref<Object> tarFurnTf, FurnGiftType giftType)
{
    // The base's name is the key to its record, so a base whose name is no member of the enum gets
    // no box.
    const auto piece = tarFurnTf ? ParseEnum<FurnBaseNameType>(tarFurnTf->Name()) : std::nullopt;
    if (!piece)
        return {};

    // Boxes that arrive together sound once.
    auto& audio = AudioManager::Instance();
    audio.StopSound(creatFurnGiftAudioId);
    creatFurnGiftAudioId = audio.PlaySound(SoundType::showFurnGftBox);

    // A piece that is already recorded keeps its entry, and the type passed in is then not used.
    // Without this test, a box for a saved piece would add a second record and raise the logged
    // count.
    if (!UnlockOf(*tarFurnTf)) {
        const FurnGiftType wrapping = giftType == FurnGiftType::none ? RandomGiftType() : giftType;
        RecordUnlock(nowSceneType, {.furnBaseType = *piece, .giftType = wrapping});
    }
    // Remembered for the run, so that ShowUnlockedFurniture does not wrap the same piece again on
    // a later visit.
    wasUnlockedFurns.insert(*piece);

    const auto box = ObjectPool::Instance()
                         .CreateObject(Template::Load(kGiftBox), tarFurnTf->Position(), this)
                         ->Get<FurnGiftBox>();
    box->SetTarFurn(tarFurnTf);
    return box;
}

// Compares names rather than indexes, so the order of the list does not matter.
Ref<Object> CombinRoomBase::FindFurnBase(FurnBaseNameType piece) const
{
    const auto base = std::ranges::find_if(
        allFurnsBase, [piece](const Ref<Object>& each) { return each->Name() == EnumName(piece); });
    return base == allFurnsBase.end() ? nullptr : *base;
}

// Points into the saved record, so changes through it are kept. Adding an unlock for the same room
// can move the entries, so don't hold the pointer across RecordUnlock.
FurnUnlockDetail* CombinRoomBase::UnlockOf(const Object& base) const
{
    const auto piece = ParseEnum<FurnBaseNameType>(base.Name());
    return piece ? SavedRecord().FindFurniture(nowSceneType, *piece) : nullptr;
}

void CombinRoomBase::CountFurnitureVisits()
{
    for (const Ref<Object>& base : allFurnsBase) {
        // Built once for a base and copied into each handler, so all the pieces below that base
        // log the same event.
        const std::string event = fmt::format(kUsedPiece, base->Name());
        for (const auto& piece : base->GetAllInChildren<InterFurniture>(Search::All)) {
            piece->onDoInteraction.Add(
                this, [event](Ref<InterFurniture>, Ref<Fairy>) { MyFlurry::LogEvent(event); });
        }
    }
}

void CombinRoomBase::ShowUnlockedFurniture()
{
    for (const Ref<Object>& base : allFurnsBase) {
        const FurnUnlockDetail* unlock = UnlockOf(*base);
        // A piece has three states: without a record it is hidden, with an unopened box it is
        // hidden while the box stands in its place, and once opened it is shown.
        base->SetActive(unlock && unlock->isOpenGiftBox);
        if (unlock && !unlock->isOpenGiftBox && !wasUnlockedFurns.contains(unlock->furnBaseType))
            CreatFurnGiftBox(base, unlock->giftType);
    }
}

FurnUnlockDetail* CombinRoomBase::FreshUnlock() const
{
    auto* unlocks = SavedRecord().unlockFurnDic.Find(nowSceneType);
    if (!unlocks)
        return nullptr;
    const auto fresh = std::ranges::find_if(*unlocks, [this](const FurnUnlockDetail& unlock) {
        // A piece without a base in this room is passed over, which lets CameraXFor use the found
        // base without a check.
        return unlock.isJustUnlock && FindFurnBase(unlock.furnBaseType);
    });
    return fresh != unlocks->end() ? &*fresh : nullptr;
}

float CombinRoomBase::CameraXFor(const FurnUnlockDetail& unlock) const
{
    // Clamped, so a piece near a wall may end up off the middle of the screen.
    return ClampCameraX(FindFurnBase(unlock.furnBaseType)->Position().x);
}

void CombinRoomBase::LookAtNewFurniture()
{
    auto* unlocks = SavedRecord().unlockFurnDic.Find(nowSceneType);
    if (!unlocks)
        return;
    // Points to an entry of the same list that is walked below, which is why comparing addresses
    // finds it.
    const FurnUnlockDetail* fresh = FreshUnlock();
    if (fresh)
        SceneProperty::Instance().SetCamPosX(CameraXFor(*fresh));
    // Those up to the one looked at are seen; any after it wait for the next visit.
    for (FurnUnlockDetail& unlock : *unlocks) {
        // If B and C are new in the list A, B, C, the flags of A and B are cleared and C keeps its
        // own. With nothing fresh, the null pointer matches no entry and all the flags are
        // cleared.
        unlock.isJustUnlock = false;
        if (&unlock == fresh)
            break;
    }
}

} // namespace dewdrop
