#pragma once

#include "foundation/record/MyDataInfo.h"
#include "platform/scene/Template.h"
#include "play/touch/MyCollButton.h"

#include <map>
#include <optional>
#include <vector>

namespace dewdrop {

class CombinRoomBase;

/// A piece of litter. Touch it to pick it up, for a coin.
class TrashBtn final : public MyCollButton {
public:
    DEW_COMPONENT(MyCollButton, trashType)

    void MouseDown() override;

    TrashType trashType = TrashType::none;
    /// Its entry in the saved record, if it has one.
    std::optional<TrashSaveData> trashSaveData;
};

/// Drops litter in a room as real time passes, and keeps it in the saved record. The children that
/// its object starts with are the places where litter may fall; the pieces join them.
class RoomLitter final : public Component {
public:
    DEW_COMPONENT(Component)

    static constexpr std::size_t maxTrashCount = MyDataInfo::kMostLitterPerRoom;

    /// Lays out the saved pieces, and adds more for the time that the game was closed.
    void InitCreatTrash(Ref<CombinRoomBase> home);
    /// Starts the wait for the next piece afresh.
    void StartDropping();
    void StopDropping() { creatTrashCoro.Stop(); }

    /// These make pieces without saving them.
    Ref<TrashBtn> CreatTrash(TrashType trashType, Vec3 pos);
    Ref<TrashBtn> CreatTrash();
    void CreatTrash_RandomPos(int count);

    void CollectATrash(Ref<TrashBtn> trash);

private:
    SceneTrashSaveData& Saved() const;
    bool IsFull() const { return sceneTrashs.size() >= maxTrashCount; }
    void DropAndRecord();
    Routine CreatTrashIE();

    Ref<CombinRoomBase> room;
    std::map<TrashType, Template> trashObjDic;
    std::vector<Vec2> trashPoints;
    std::vector<Ref<TrashBtn>> sceneTrashs;
    RoutineHandle creatTrashCoro;
};

} // namespace dewdrop
