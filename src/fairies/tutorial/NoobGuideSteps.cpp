#include "fairies/cabin/FC_Sit.h"
#include "fairies/cabin/FairyBtn.h"
#include "fairies/cabin/UI_FairyCabin.h"
#include "fairies/eggs/FairyEgg.h"
#include "fairies/eggs/FairyFamily.h"
#include "fairies/eggs/FairyRoom.h"
#include "fairies/eggs/HatchEggCtrl.h"
#include "fairies/pet/Fairy.h"
#include "fairies/tutorial/HandGuide.h"
#include "fairies/tutorial/NoobGuideCtrl.h"
#include "fairies/tutorial/NoobGuideProgress.h"
#include "fairies/tutorial/NoobMaskImg.h"
#include "foundation/core/MyEvent.h"
#include "foundation/panels/GameUI.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/DontDestory.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/SceneProperty.h"
#include "foundation/tools/ObjectPool.h"
#include "house/furniture/RoomDoor.h"
#include "house/rooms/FurnGiftBox.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "play/holders/Vessel.h"
#include "play/touch/InputLock.h"

namespace dewdrop {
namespace {

using enum NoobGuideEnum;
using enum FurnBaseNameType;
using NoobGuideProgress::MachineHasMadeEgg;
using NoobGuideProgress::Reach;
using NoobGuideProgress::Reached;
using Spot = HandGuide::Spot;

constexpr FairyType kFirstFairy = FairyType::a1;
constexpr FairyType kSecondFairy = FairyType::a2;

constexpr Vec3 kNewFairyPlace{0, -3, -3};
constexpr Vec3 kCoinBoxPlace{3.93f, -2.16f, -2.16f};
constexpr int kGiftCoins = 30;
constexpr float kDoorCameraX = -10;

constexpr Vec2 kOnSeat{0, 0.8f};
constexpr Vec2 kOnFairy{0, 1.8f};
constexpr Vec2 kOnDoor{0, 2.23f};
constexpr float kPauseAfterGifts = 1.5f;
constexpr float kPause = 1;
/// A fairy who has strayed further starts her way back from here, which is still off the screen.
constexpr float kLongestWayBack = 5.5f;

/// A fairy, and the stand that she belongs on.
struct Move {
    Ref<Fairy> fairy;
    Ref<Vessel> stand;

    bool operator==(const Move&) const = default;
};

/// Nothing while either fairy is being carried, or while no fairy or no stand is free.
std::optional<Move> NextMove(const Object& machineBase)
{
    Move move;
    for (const Ref<Fairy>& fairy : MyGlobal::Instance().nowActiveFairys()) {
        if (!fairy || (fairy->fairyType != kFirstFairy && fairy->fairyType != kSecondFairy))
            continue;
        if (fairy->IsHeld())
            return std::nullopt;
        const bool isFree = !fairy->parentVessel && fairy->canTouch && !fairy->moveY_Tween;
        if (isFree && (!move.fairy || fairy->fairyType == kFirstFairy))
            move.fairy = fairy;
    }
    for (const char* name : {"rStand", "lStand"}) {
        const Ref<Vessel> stand = machineBase.FindDeep(name)->Get<Vessel>();
        if (stand->childGoodss().empty())
            move.stand = stand;
    }
    return move.fairy && move.stand ? std::optional(move) : std::nullopt;
}

bool IsInView(const Object& object)
{
    return HandGuide::IntoView(object.Position().x) == object.Position().x;
}

/// Has her stand still where the child can take her. False while she is still on her way there.
bool HoldInView(Ref<Fairy> fairy)
{
    fairy->StopPurposeAndNav();
    if (IsInView(fairy->object()))
        return true;
    const Vec3 feet = fairy->object().Position();
    const float x = HandGuide::IntoView(feet.x);
    fairy->object().SetPosition(
        Vec2(Clamp(feet.x, x - kLongestWayBack, x + kLongestWayBack), feet.y));
    fairy->StartNav({x + std::copysign(1.f, x - feet.x), feet.y, feet.z},
                    {fairy, [fairy] { fairy->GetNextAct(FairyPurposeType::makePos); }});
    return false;
}

} // namespace

Routine NoobGuideCtrl::Guide()
{
    if (!Reached(openFirstEgg)) {
        co_await HatchEgg(kFirstFairy, true);
        Reach(openFirstEgg);
        co_await StageClosed();
    }
    if (!Reached(getFurn))
        co_await OpenFirstGifts();

    const bool hadSecondEgg = FairyFamily::IsOwned(kSecondFairy);
    if (!Reached(getSecondEgg)) {
        Reach(getFurn);
        co_await HintClickFairyBtn();
        Reach(getSecondEgg);
    }
    if (!Reached(getCombinFurn)) {
        co_await HatchEgg(kSecondFairy, !hadSecondEgg);
        co_await StageClosed();
    }
    if (!MachineHasMadeEgg()) {
        co_await UnpackMachine();
        co_await HintInCombinMachine();
        co_await StageClosed();
    }
    co_await UnlockYardDoor();
    co_await WalkToYardAndBack();
}

/// Ends at the moment when the egg opens.
Routine NoobGuideCtrl::HatchEgg(FairyType type, bool inNest)
{
    if (FairyFamily::IsHatched(type))
        co_return;
    const Ref<FairyEgg> egg = room->CreatEgg(type);
    const Ref<Object> nest = room->Find("firstEggPar");
    if (inNest) {
        nest->SetActive(true);
        egg->object().SetParent(nest->FindDeep("eggPoint"), Keep::Local);
        egg->object().SetLocalPosition(Vec3(0));
    }
    hand->StartClickHint(Spot::Above(egg));

    co_await Until([type] { return FairyFamily::IsHatched(type); });
    hand->PutAway();
    nest->SetActive(false);
    room->hatchEggCtrl->defPos = kNewFairyPlace;
}

Routine NoobGuideCtrl::OpenFirstGifts()
{
    co_await InFairyRoom();
    const Ref<FurnGiftBox> trampoline = BoxUp(furn_trampoline);
    const Ref<FurnGiftBox> chair = BoxUp(furn_xjyyy);
    const Ref<FurnGiftBox> coins =
        ObjectPool::Instance()
            .CreateObject(Template::Load("furnGiftBox/furnGiftBox3"), kCoinBoxPlace, room)
            ->Get<FurnGiftBox>();
    coins->SetRewaedCoin(kGiftCoins);

    std::vector giftBoxs{coins, trampoline, chair};
    hand->StartClickHint(Spot::Above(trampoline));
    hand->GlideCameraTo(kCoinBoxPlace.x);
    while (true) {
        // A box is destroyed as it opens.
        co_await Until([&giftBoxs] { return std::erase(giftBoxs, nullptr) > 0; });
        if (giftBoxs.empty())
            break;
        hand->StartClickHint(Spot::Above(giftBoxs.front()));
        hand->GlideCameraTo(giftBoxs.front()->object().Position().x);
    }
    hand->PutAway();
    co_await Seconds(kPauseAfterGifts);
}

/// Leads through the cabin to the second egg.
Routine NoobGuideCtrl::HintClickFairyBtn()
{
    const Ref<Object> fairyBtn = GameUI::Instance().fairyBtn->object();
    while (!FairyFamily::IsOwned(kSecondFairy)) {
        co_await InFairyRoom();
        ObjectPool::Instance().CreateObject(MyGlobal::UnlockStarEffect(), fairyBtn->Position(),
                                            SceneProperty::Instance().MainCam());
        hand->StartClickHint({fairyBtn});
        co_await Until([] { return bool(UI_FairyCabin::instance()); });

        const Ref<UI_FairyCabin> cabin = UI_FairyCabin::instance();
        Object& seat = cabin->SeatOf(kSecondFairy)->object();
        ShowUIMask();
        noobMask->executeRectTf = RectTransform::Of(seat.FindDeep("uiHandle"));
        hand->StartClickHint({seat, kOnSeat});
        // Another finger may have pressed the back button just as the cabin opened.
        co_await Until([cabin] { return !cabin || DontDestory::Instance().IsSwitching(); });
        GameUI::Instance().HideUI(cabin);
        HideUIMask();
        hand->PutAway();
    }
}

Routine NoobGuideCtrl::UnpackMachine()
{
    const Ref<FurnGiftBox> box = BoxUp(furn_combinMachine);
    Reach(getCombinFurn);
    hand->StartClickHint(Spot::Above(box));
    co_await Until([box] { return !box; });
    hand->PutAway();
}

/// Shows the two fairies onto the stands, one after the other.
Routine NoobGuideCtrl::HintInCombinMachine()
{
    const Ref<Object> base = room->FindFurnBase(furn_combinMachine);
    while (!MachineHasMadeEgg()) {
        co_await Seconds(kPause);
        const std::optional<Move> move = room->IsLive() ? NextMove(*base) : std::nullopt;
        if (!move || hand->IsViewMoving())
            continue;
        if (!IsInView(move->stand->object()))
            co_await hand->GlideCameraTo(base->Position().x);
        if (NextMove(*base) != move || !HoldInView(move->fairy))
            continue;

        hand->StartDragHint({move->fairy->object(), kOnFairy}, {move->stand->object(), kOnFairy});
        co_await Until([&] {
            return NextMove(*base) != move || DontDestory::Instance().IsSwitching() ||
                   !IsInView(move->fairy->object()) || !IsInView(move->stand->object());
        });
        hand->PutAway();
        if (move->fairy && move->fairy->canTouch && !move->fairy->moveY_Tween)
            move->fairy->GetNextAct();
    }
}

Routine NoobGuideCtrl::UnlockYardDoor()
{
    if (SavedRecord().isUnlockYardDoor)
        co_return;
    co_await Until([this] { return room->IsLive() && !DontDestory::Instance().IsSwitching(); });
    LockInput();
    co_await Seconds(kPause);
    co_await hand->GlideCameraTo(kDoorCameraX);
    room->Find("backyardDoor")->Get<Door2Backyard>()->UnlockDoor();
    co_await Seconds(kPause);
    UnlockInput();
}

Routine NoobGuideCtrl::WalkToYardAndBack()
{
    MyGlobal& global = MyGlobal::Instance();
    hand->StartClickHint({room->Find("backyardDoor"), kOnDoor});
    co_await Until([&global] { return global.ActiveScene_Enum == SceneNameType::backyard; });

    const Ref<Object> wayBack = global.ActiveScene_Tf()->FindDeep("backyardDoor");
    hand->StartClickHint({wayBack, kOnDoor});
    MyEvent::Instance().CloseLoading.Add(this, [wayBack](SceneNameType) {
        SceneProperty::Instance().SetCamPosX(wayBack->Position().x);
    });
    MyEvent::Instance().startLoadingScene.Add(this, &NoobGuideCtrl::StartLoad2FairyRoom);
}

Wait NoobGuideCtrl::InFairyRoom() const
{
    return Until([this] { return room->IsLive(); });
}

Wait NoobGuideCtrl::StageClosed() const
{
    return Until([this] { return room->IsLive() && !room->hatchEggCtrl->IsShowing(); });
}

/// The piece's gift box, which after a restart the room has made already.
Ref<FurnGiftBox> NoobGuideCtrl::BoxUp(FurnBaseNameType piece) const
{
    const Ref<Object> base = room->FindFurnBase(piece);
    for (const Ref<FurnGiftBox>& box : room->object().GetAllInChildren<FurnGiftBox>()) {
        if (box->FurnBaseTf() == base)
            return box;
    }
    return room->CreatFurnGiftBox(base, FurnGiftType::furnGiftBox1);
}

} // namespace dewdrop
