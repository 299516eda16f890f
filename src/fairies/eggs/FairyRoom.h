#pragma once

#include "foundation/record/RecordDetails.h"
#include "house/rooms/CombinRoomBase.h"
#include "platform/app/Worker.h"

namespace dewdrop {

class Fairy;
class FairyEgg;
class HatchEggCtrl;
class SpriteRenderer;

/// The room in which eggs lie in a row and hatch, and where the child's paintings hang.
class FairyRoom final : public CombinRoomBase {
public:
    DEW_COMPONENT(CombinRoomBase, hatchEggCtrl)

    /// The picture that was painted last and has not been shown off yet; -1 for none.
    static int& justPaintIndex();
    /// How many pictures the room can show, whichever room is current; 0 before it has begun.
    static int PaintFrameCount();
    /// The fairy room while it is the current room.
    static Ref<FairyRoom> Current();

    void Begin() override;
    void Teardown() override;

    /// Saves a new egg, which grows at the end of the row and is ready at once. A type that is
    /// owned already gets no second egg.
    Ref<FairyEgg> CreatEgg(FairyType type);
    Ref<FairyEgg> CreatEgg(const OwnedFairyDetail& egg);
    /// Saves a new egg and reveals it. `onFullCover` runs once the reveal hides the room.
    void CombinMachineCreatEgg(const OwnedFairyDetail& egg, CallBack<> onFullCover);

    /// The eggs in row order.
    const std::vector<Ref<FairyEgg>>& CreatEggs() const { return creatEggs; }
    Ref<FairyEgg> FindEgg(FairyType type) const;

    Ref<HatchEggCtrl> hatchEggCtrl;

private:
    struct PaintFrameDetail {
        Ref<SpriteRenderer> frameSR, paintSR;
    };

    void InitCreatEgg(const OwnedFairyDetail& egg) override;
    void OnCloseLoading(SceneNameType sceneType) override;

    static void AddLockedEggs();
    static void SaveNewEgg(const OwnedFairyDetail& egg);
    Ref<FairyEgg> SpawnEgg(FairyType type);
    Vec3 RowSlot(std::size_t index) const;
    void OnFairyHatched(Ref<Fairy> fairy);
    /// Each picture comes a few frames later, decoded off the main thread; a frame whose file is
    /// missing or unreadable is empty at once.
    void HangPaintings();
    Routine HangPainting(int index, std::string png);
    void ShowOffNewPainting();

    Ref<Object> eggCreatPoint;
    std::vector<Ref<FairyEgg>> creatEggs;
    std::vector<PaintFrameDetail> paintFrames;
    OneAFrame hanging; ///< Paintings are hung one a frame.
};

} // namespace dewdrop
