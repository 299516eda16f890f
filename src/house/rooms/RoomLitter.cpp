/*
 * Litter gathers in a room while it is played in and while the game is closed, and each piece
 * picked up earns one coin. InitCreatTrash must run first, since it sets the room, loads the
 * templates and collects the places that the other methods use; StartDropping then runs the timed
 * drops. The pieces on the floor are in sceneTrashs and the saved ones also in the room's record,
 * and CollectATrash takes a piece out of both.
 */
#include "house/rooms/RoomLitter.h"

#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/panels/CT_CoinPanel.h"
#include "foundation/panels/GameUI.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/tools/ObjectPool.h"
#include "foundation/tools/RoutineUtils.h"
#include "house/rooms/CombinRoomBase.h"
#include "platform/physics/Collider.h"

namespace dewdrop {
namespace {

constexpr std::string_view kPickedUpLitter = "捡垃圾的次数";

constexpr float kFirstPieceSeconds = 300, kNextPieceSeconds = 120;
constexpr TimeSpan kTimeAwayPerPiece = TimeSpan::FromMinutes(4);
constexpr int kPlaceTries = 50;
constexpr std::array kTrashTypes{TrashType::banana, TrashType::apple, TrashType::rock,
                                 TrashType::watermelon, TrashType::spiderWeb};

TrashType RandomTrashType()
{
    return Random::Pick(kTrashTypes);
}

// Depth follows height: a piece at y = -2 also gets z = -2, so pieces at different heights lie at
// different depths.
Vec3 OnGround(Vec2 point)
{
    return {point, point.y};
}

} // namespace

DEW_REGISTER(TrashBtn)
DEW_REGISTER(RoomLitter)

void TrashBtn::MouseDown()
{
    // It lasts to the end of the frame, in which a second finger could earn a second coin.
    canClick = false;
    MyFlurry::LogEvent(kPickedUpLitter);
    AudioManager::Instance().PlaySound(SoundType::pickUpTrash);
    // This comes before the piece is destroyed, because the coin starts from its collider and
    // position.
    if (const auto litter = GetInParent<RoomLitter>())
        litter->CollectATrash(this);
    object().Destroy();
}

void RoomLitter::InitCreatTrash(Ref<CombinRoomBase> home)
{
    // Saved() finds the record through the room, so this has to be set before anything below.
    room = home;
    for (const TrashType type : kTrashTypes)
        trashObjDic[type] = Template::Load("trashes/trash_" + std::string(EnumName(type)));
    // New pieces become children of this same object, so the places are read before the first
    // piece is made.
    for (const Ref<Object>& point : object().Children())
        trashPoints.emplace_back(point->Position());

    // There is no template for the type none, and looking one up would throw.
    std::erase_if(Saved().trashDatas,
                  [](const TrashSaveData& piece) { return piece.trashType == TrashType::none; });
    // CreatTrash with a type and a place leaves the saved list alone, so the list can be walked
    // meanwhile.
    for (const TrashSaveData& piece : Saved().trashDatas)
        CreatTrash(piece.trashType, piece.pos)->trashSaveData = piece;

    // A time that was never set means a first visit, which starts without extra litter.
    if (Saved().lastCreatTime != DateTime{}) {
        // Whole pieces only: 13 minutes away give 13 / 4 = 3. If the clock was set back, the count
        // is zero or less and nothing drops.
        auto due = (DateTime::Now() - Saved().lastCreatTime).ticks / kTimeAwayPerPiece.ticks;
        for (; due > 0 && !IsFull(); --due)
            DropAndRecord();
    }
    Saved().lastCreatTime = DateTime::Now();
}

void RoomLitter::StartDropping()
{
    // Without this, a second call would leave two routines dropping litter at once.
    StopDropping();
    creatTrashCoro = RoutineUtils::StartRoutine_z(CreatTrashIE());
}

Routine RoomLitter::CreatTrashIE()
{
    co_await Seconds(kFirstPieceSeconds);
    while (true) {
        // A full room skips its turn but the routine keeps waiting, so litter resumes within two
        // minutes of a piece being picked up.
        if (!IsFull()) {
            DropAndRecord();
            Saved().lastCreatTime = DateTime::Now();
        }
        co_await Seconds(kNextPieceSeconds);
    }
}

Ref<TrashBtn> RoomLitter::CreatTrash(TrashType trashType, Vec3 pos)
{
    const auto piece = ObjectPool::Instance().CreateObject(trashObjDic.at(trashType), pos, this);
    return sceneTrashs.emplace_back(piece->Get<TrashBtn>());
}

Ref<TrashBtn> RoomLitter::CreatTrash()
{
    Vec2 place = Random::Pick(trashPoints);
    // After 50 picks the last one is used, even if it is not between the walls.
    for (int tries = 1; tries < kPlaceTries && !room->IsBetweenWalls(place.x); ++tries)
        place = Random::Pick(trashPoints);
    return CreatTrash(RandomTrashType(), OnGround(place));
}

void RoomLitter::CreatTrash_RandomPos(int count)
{
    for (int i = 0; i < count; ++i) {
        const Vec2 place = room->RandomFloorPoint();
        CreatTrash(RandomTrashType(), OnGround(place));
    }
}

void RoomLitter::DropAndRecord()
{
    const Ref<TrashBtn> piece = CreatTrash();
    piece->trashSaveData = TrashSaveData{piece->object().Position(), piece->trashType};
    Saved().trashDatas.push_back(*piece->trashSaveData);
}

void RoomLitter::CollectATrash(Ref<TrashBtn> trash)
{
    // Two pieces may be alike in every way; only one of them goes.
    auto& saved = Saved().trashDatas;
    // A piece that was never saved holds an empty optional, which equals no entry, so nothing is
    // erased for it.
    if (const auto entry = std::find(saved.begin(), saved.end(), trash->trashSaveData);
        entry != saved.end())
        saved.erase(entry);
    trash->trashSaveData.reset();
    std::erase(sceneTrashs, trash);

    const Vec3 centre{trash->Get<Collider>()->Bounds().Center(), trash->object().Position().z};
    GameUI::Instance().coinPanel->GetCoinEff(1, centre);
}

SceneTrashSaveData& RoomLitter::Saved() const
{
    return SavedRecord().sceneTrashes[room->nowSceneType];
}

} // namespace dewdrop
