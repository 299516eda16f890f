/*
 * Keeps the row of eggs and the wall of paintings in step with the saved record. New eggs are
 * written to the record before they are spawned, while saved ones are only spawned; both end up in
 * creatEggs, whose order decides each egg's place. When a fairy hatches, her egg leaves the list
 * and the rest close up. Paintings are hung when the loading screen closes over this room, read at
 * once but decoded on a worker.
 */
#include "fairies/eggs/FairyRoom.h"

#include "fairies/eggs/FairyEgg.h"
#include "fairies/eggs/FairyFamily.h"
#include "fairies/eggs/HatchEggCtrl.h"
#include "fairies/pet/Fairy.h"
#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/core/MyEvent.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/SceneProperty.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/MyExtension.h"
#include "foundation/tools/ObjectPool.h"
#include "minigames/paint/PaintGameCtrl.h"
#include "platform/app/Time.h"
#include "platform/app/Worker.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace dewdrop {
namespace {

constexpr float kEggSpacing = 3;
constexpr float kEggGrowSeconds = 1;
constexpr int kNoPainting = -1;

// The index is kept outside the room object, so it can be set while no fairy room exists.
struct JustPainted {
    int index = kNoPainting;
};

} // namespace

DEW_REGISTER(FairyRoom)

int& FairyRoom::justPaintIndex()
{
    return Service<JustPainted>().index;
}

int FairyRoom::PaintFrameCount()
{
    // Goes through the table of all rooms, since Current() gives the fairy room only while it is
    // the current one.
    const auto& rooms = MyGlobal::Instance().allSceneObj;
    const auto root = rooms.find(SceneNameType::fairyRoom);
    const Ref<FairyRoom> room = root == rooms.end() ? nullptr : root->second->Get<FairyRoom>();
    return room ? static_cast<int>(room->paintFrames.size()) : 0;
}

Ref<FairyRoom> FairyRoom::Current()
{
    return Instance().As<FairyRoom>();
}

void FairyRoom::Begin()
{
    // RowSlot measures from this point, so it has to be found before any egg is spawned.
    eggCreatPoint = FindHelper::FindChild(this, "eggCreatPoint");
    Base::Begin();
    for (const Ref<Object>& frame : FindHelper::FindChild(this, "paintPar")->Children()) {
        // The order of the children gives each frame its number: painting i hangs in the i-th
        // child of paintPar.
        paintFrames.push_back(
            {frame->Get<SpriteRenderer>(), FindHelper::FindChild<SpriteRenderer>(frame, "paint")});
        frame->SetActive(false);
    }
    MyEvent::Instance().onFairyHatched.Add(this, &FairyRoom::OnFairyHatched);

    // From here on the panel hangs under the camera and no longer belongs to this room's own
    // objects, which is why Teardown destroys it separately.
    Object& panel = hatchEggCtrl->object();
    panel.SetParent(SceneProperty::Instance().MainCam()->object());
    panel.SetLocalPosition(Vec2(0));
    AddLockedEggs();
}

void FairyRoom::Teardown()
{
    Base::Teardown();
    if (hatchEggCtrl)
        hatchEggCtrl->object().Destroy();
}

/// Only the record is changed: the room lays out its saved eggs a moment later.
void FairyRoom::AddLockedEggs()
{
    for (const FairyCombinConfigModel& row : FairyFamily::Rows()) {
        // The ownership check keeps a later visit from adding the same egg again, whether it still
        // lies there or has hatched.
        if (row.lockDetail.lockType == EggLockType::pay && !FairyFamily::IsOwned(row.fairyType))
            SavedRecord().ownedFairys.push_back(FairyFamily::NewEgg(row.fairyType));
    }
}

void FairyRoom::InitCreatEgg(const OwnedFairyDetail& egg)
{
    // This egg comes from the record, so it is neither saved again nor grown from nothing.
    SpawnEgg(egg.fairyType)->InitEggData(egg.fairyType);
}

Ref<FairyEgg> FairyRoom::CreatEgg(FairyType type)
{
    return CreatEgg(FairyFamily::NewEgg(type));
}

Ref<FairyEgg> FairyRoom::CreatEgg(const OwnedFairyDetail& egg)
{
    // For a type that has hatched already there is no egg left in the row, so the result is null
    // and callers must allow for it.
    if (FairyFamily::IsOwned(egg.fairyType))
        return FindEgg(egg.fairyType);
    SaveNewEgg(egg);
    const Ref<FairyEgg> laid = SpawnEgg(egg.fairyType);
    laid->InitEggData(egg.fairyType);
    // The egg is initialised before it is shrunk, so it is ready even while it is still growing.
    laid->object().SetLocalScale(0);
    Tween::Scale(laid, 1, kEggGrowSeconds);
    return laid;
}

void FairyRoom::CombinMachineCreatEgg(const OwnedFairyDetail& egg, CallBack<> onFullCover)
{
    // Ownership is not checked here: the type must be unowned, or the record gets a second entry
    // for it. Only the picture is set at first; the stage calls InitEggData once the egg is back
    // in the room.
    SaveNewEgg(egg);
    const Ref<FairyEgg> laid = SpawnEgg(egg.fairyType);
    laid->InitEggSpr(egg.fairyType);
    hatchEggCtrl->CreatEgg(laid, std::move(onFullCover));
}

void FairyRoom::SaveNewEgg(const OwnedFairyDetail& egg)
{
    SavedRecord().ownedFairys.push_back(egg);
    SaveReadInfo::Instance().CreateJson();
    MyFlurry::LogGetEggCount(egg.fairyType);
}

Ref<FairyEgg> FairyRoom::SpawnEgg(FairyType type)
{
    // Not pooled: a hatched egg is hidden for a while, and must not be handed out again then.
    const Ref<Object> egg =
        Template::Load("fairyEgg/fairyEgg_").Instantiate(RowSlot(creatEggs.size()), 0, object());
    egg->SetName(fmt::format("fairyEgg_{}", EnumName(type)));
    // The slot above was taken from the size before this egg joined the list, so it matches the
    // egg's index. The third egg sees a size of 2.
    return creatEggs.emplace_back(egg->Get<FairyEgg>());
}

Vec3 FairyRoom::RowSlot(std::size_t index) const
{
    const Vec3 first = eggCreatPoint->Position();
    // Index 2 lies 6 units to the right of the first egg. Depth is given the same value as height.
    return {first.x + kEggSpacing * static_cast<float>(index), first.y, first.y};
}

Ref<FairyEgg> FairyRoom::FindEgg(FairyType type) const
{
    // Matches the type that an Init call gave the egg; one that was only spawned still has none.
    const auto egg = std::ranges::find(creatEggs, type, &FairyEgg::fairyType);
    return egg == creatEggs.end() ? nullptr : *egg;
}

void FairyRoom::OnFairyHatched(Ref<Fairy> fairy)
{
    // The egg goes first, so that the indices below have already closed up. If the second of three
    // hatches, the third moves from slot 2 to slot 1.
    std::erase(creatEggs, FindEgg(fairy->fairyType));
    for (std::size_t i = 0; i < creatEggs.size(); ++i) {
        // An egg in the tutorial's nest stays there.
        if (creatEggs[i]->object().Parent() == &object())
            creatEggs[i]->object().SetPosition(RowSlot(i));
    }
}

void FairyRoom::OnCloseLoading(SceneNameType sceneType)
{
    Base::OnCloseLoading(sceneType);
    if (sceneType != nowSceneType)
        return;
    HangPaintings();
    ShowOffNewPainting();
}

void FairyRoom::HangPaintings()
{
    MyDataInfo& record = SavedRecord();
    const int frameCount = static_cast<int>(paintFrames.size());
    // Both limits matter: a record that allows 5 frames in a room with 3 hangs only 3, and one
    // that allows 2 leaves the third hidden.
    for (int i = 0; i < std::min(record.nowPaintFrameCount, frameCount); ++i) {
        paintFrames[i].frameSR->SetActive(true);
        if (auto png = PaintGameCtrl::ReadPainting(i))
            StartRoutine(HangPainting(i, std::move(*png)));
        else
            paintFrames[i].paintSR->sprite = Sprite();
    }
    // An index beyond the last frame would point at nothing, so it goes back to the first.
    if (record.nowPaintIndex >= frameCount)
        record.nowPaintIndex = 0;
}

Routine FairyRoom::HangPainting(int index, std::string png)
{
    TexturePtr picture;
    // The worker's result lands in a local of this routine, which stays alive across the wait. The
    // file's bytes are moved into the job, as nothing here needs them afterwards.
    co_await Worker::Run<TexturePtr>(
        [png = std::move(png)](const Worker::Ending&) {
            return PaintGameCtrl::DecodePainting(png);
        },
        &picture);
    // Each then goes to the graphics card, so one a frame at most.
    if (picture)
        co_await Until([this] { return hanging.TakeTurn(); });
    // A painting that could not be decoded skips the wait for a turn and leaves its frame empty.
    paintFrames[index].paintSR->sprite = picture ? Sprite::FromTexture(picture) : Sprite();
}

void FairyRoom::ShowOffNewPainting()
{
    // Reading the index also clears it, so a painting is shown off once, and an index without a
    // frame is dropped rather than kept for the next visit.
    const int index = std::exchange(justPaintIndex(), kNoPainting);
    if (index < 0 || index >= std::ssize(paintFrames))
        return;
    const Vec3 frame = paintFrames[index].frameSR->object().Position();
    AudioManager::Instance().PlaySound(SoundType::picCreatInScene);
    MyExtension::SetPosX(SceneProperty::Instance().MainCam(), frame.x);
    ObjectPool::Instance().CreateObject(MyGlobal::BuLing(), frame);
}

} // namespace dewdrop
