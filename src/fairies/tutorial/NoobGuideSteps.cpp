// The tutorial's story: what it waits for, and what it does when each wait is over.

#include "fairies/cabin/FC_Sit.h"
#include "fairies/cabin/FairyBtn.h"
#include "fairies/cabin/UI_FairyCabin.h"
#include "fairies/eggs/FairyEgg.h"
#include "fairies/eggs/FairyFamily.h"
#include "fairies/eggs/FairyRoom.h"
#include "fairies/eggs/HatchEggCtrl.h"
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
#include "play/touch/InputLock.h"

namespace dewdrop {
namespace {

using enum NoobGuideEnum;
using enum FurnBaseNameType;
using namespace NoobGuideProgress;
using Spot = HandGuide::Spot;

constexpr Vec3 kNewFairyPlace{0, -3, -3};
constexpr Vec3 kCoinBoxPlace{3.93f, -2.16f, -2.16f};
constexpr int kGiftCoins = 30;
constexpr float kDoorCameraX = -10;
// Added to the object's position to place the fingertip, so the hand points 0.8 above the seat's
// origin and 2.23 above the door's.
constexpr Vec2 kOnSeat{0, 0.8f};
constexpr Vec2 kOnDoor{0, 2.23f};
constexpr float kPauseAfterGifts = 1.5f, kPauseAroundUnlocking = 1;

constexpr std::string_view kNest = "firstEggPar";
constexpr std::string_view kYardDoor = "backyardDoor";

} // namespace

// Runs the steps in order. Each `if` tests something saved, so after a restart the finished steps
// are passed over and a half-done one begins again.
Routine NoobGuideCtrl::Guide()
{
    if (!Reached(openFirstEgg)) {
        co_await HatchEgg(kFirstFairy, true);
        // Saved as the egg opens and before the stage closes, so a restart during the show goes on
        // with the gifts.
        Reach(openFirstEgg);
        co_await StageClosed();
    }
    if (!Reached(getFurn))
        co_await OpenFirstGifts();

    // Must be read before FetchSecondEgg, which ends only when the fairy is owned. It is true when
    // she was owned before this point, and her egg then stays out of the nest.
    const bool hadSecondEgg = FairyFamily::IsOwned(kSecondFairy);
    if (!Reached(getSecondEgg)) {
        // LockHud hides the cabin's button until getFurn is reached, so this has to come before
        // the step that points at the button.
        Reach(getFurn);
        co_await FetchSecondEgg();
        Reach(getSecondEgg);
    }
    if (!Reached(getCombinFurn)) {
        co_await HatchEgg(kSecondFairy, !hadSecondEgg);
        co_await StageClosed();
    }
    // Tests for the egg and not for getCombinFurn, which is saved as soon as the box arrives. A
    // restart with the machine unused therefore comes back here.
    if (!MachineHasMadeEgg()) {
        const Ref<FurnGiftBox> box = OnHatchedFairyCompleted_2();
        // The reference turns empty when the box is destroyed, which happens as it opens.
        co_await Until([box] { return !box; });
        co_await OnOpenedAFurnGift_2();
        co_await StageClosed();
    }
    if (!SavedRecord().isUnlockYardDoor)
        co_await OnCreatEggFin();

    hand->StartClickHint({room->Find(kYardDoor), kOnDoor});
    co_await Until([] { return MyGlobal::Instance().ActiveScene_Enum == SceneNameType::backyard; });
    OnEnterYardDone();
}

/// Ends at the moment when the egg opens.
Routine NoobGuideCtrl::HatchEgg(FairyType type, bool inNest)
{
    // A restart may find the egg hatched but its milestone unsaved. No second egg is made then.
    if (FairyFamily::IsHatched(type))
        co_return;
    OnEggReadyHatch(room->CreatEgg(type), inNest);
    co_await Until([type] { return FairyFamily::IsHatched(type); });
    OnHatchedFairy();
}

void NoobGuideCtrl::OnEggReadyHatch(Ref<FairyEgg> egg, bool inNest)
{
    if (inNest) {
        const Ref<Object> nest = room->Find(kNest);
        nest->SetActive(true);
        // Keeping the local values and then zeroing the position puts the egg exactly on eggPoint,
        // wherever the nest stands.
        egg->object().SetParent(nest->FindDeep("eggPoint"), Keep::Local);
        egg->object().SetLocalPosition(Vec3(0));
    }
    hand->StartClickHint(Spot::Above(egg));
}

void NoobGuideCtrl::OnHatchedFairy()
{
    hand->PutAway();
    room->Find(kNest)->SetActive(false);
    room->hatchEggCtrl->defPos = kNewFairyPlace;
}

Routine NoobGuideCtrl::OpenFirstGifts()
{
    co_await InFairyRoom();
    OnHatchedFairyCompleted();
    // Two boxes opened in the same frame are erased together and move the hint once. When the last
    // one goes, OnOpenedAFurnGift puts the hand away and the loop ends.
    while (!giftBoxs.empty()) {
        // A box is destroyed as it opens.
        co_await Until([this] { return std::erase(giftBoxs, nullptr) > 0; });
        OnOpenedAFurnGift();
    }
    co_await Seconds(kPauseAfterGifts);
}

/// The first fairy is in the room, and three presents arrive.
void NoobGuideCtrl::OnHatchedFairyCompleted()
{
    const Ref<FurnGiftBox> trampoline = BoxUp(furn_trampoline);
    const Ref<FurnGiftBox> chair = BoxUp(furn_xjyyy);
    const Ref<FurnGiftBox> coins =
        ObjectPool::Instance()
            .CreateObject(Template::Load("furnGiftBox/furnGiftBox3"), kCoinBoxPlace, room)
            ->Get<FurnGiftBox>();
    coins->SetRewaedCoin(kGiftCoins);
    // The order decides where the hand goes next. It starts on the trampoline; once that is opened
    // the coins are in front, and then the chair. If the coins are opened first, the trampoline
    // comes to the front and keeps the hand.
    giftBoxs = {coins, trampoline, chair};

    hand->StartClickHint(Spot::Above(trampoline));
    hand->GlideCameraTo(kCoinBoxPlace.x);
}

void NoobGuideCtrl::OnOpenedAFurnGift()
{
    if (giftBoxs.empty())
        return hand->PutAway();
    hand->StartClickHint(Spot::Above(giftBoxs.front()));
    hand->GlideCameraTo(giftBoxs.front()->object().Position().x);
}

/// Leads through the cabin, as often as it takes.
Routine NoobGuideCtrl::FetchSecondEgg()
{
    // Leaving the cabin without the second fairy leads back to its button, and the hints start
    // over.
    while (!FairyFamily::IsOwned(kSecondFairy)) {
        co_await InFairyRoom();
        HintClickFairyBtn();
        // The mask goes up as the cabin opens, before a finger that follows can reach into it.
        MyEvent::Instance().onShowedUI.Add(this, &NoobGuideCtrl::OnShowUI);
        co_await Until([] { return bool(UI_FairyCabin::instance()); });
        MyEvent::Instance().onShowedUI.Remove(this, &NoobGuideCtrl::OnShowUI);

        const Ref<UI_FairyCabin> cabin = UI_FairyCabin::instance();
        // Called directly as well, so the mask and the hint are set even if the event did not come
        // while the handler was added. A repeat reuses the mask and restarts the hint.
        OnShowUI(cabin);
        // Another finger may have pressed the back button just as the cabin opened.
        co_await Until([cabin] { return !cabin || DontDestory::Instance().IsSwitching(); });
        // A room switch can end the wait while the cabin is still open.
        GameUI::Instance().HideUI(cabin);
        OnHideUI();
    }
}

void NoobGuideCtrl::HintClickFairyBtn()
{
    const Ref<Object> fairyBtn = GameUI::Instance().fairyBtn->object();
    ObjectPool::Instance().CreateObject(MyGlobal::UnlockStarEffect(), fairyBtn->Position(),
                                        SceneProperty::Instance().MainCam());
    hand->StartClickHint({fairyBtn});
}

void NoobGuideCtrl::OnShowUI(Ref<UIBase> panel)
{
    const Ref<UI_FairyCabin> cabin = panel.As<UI_FairyCabin>();
    if (!cabin)
        return;
    Object& seat = cabin->SeatOf(kSecondFairy)->object();
    ShowUIMask();
    // Set at each showing, because the mask is kept from one cabin to the next and would still
    // refer to the old seat.
    noobMask->executeRectTf = RectTransform::Of(seat.FindDeep("uiHandle"));
    hand->StartClickHint({seat, kOnSeat});
}

void NoobGuideCtrl::OnHideUI()
{
    HideUIMask();
    hand->PutAway();
}

/// The second fairy is in the room, and the machine arrives in this box.
Ref<FurnGiftBox> NoobGuideCtrl::OnHatchedFairyCompleted_2()
{
    const Ref<FurnGiftBox> box = BoxUp(furn_combinMachine);
    // From here on a restart skips the hatching, and BoxUp finds or makes the box again.
    Reach(getCombinFurn);
    hand->StartClickHint(Spot::Above(box));
    return box;
}

/// The machine's egg has been shown, and the yard door loses its lock.
Routine NoobGuideCtrl::OnCreatEggFin()
{
    co_await Until([this] { return room->IsLive() && !DontDestory::Instance().IsSwitching(); });
    // Holds until UnlockInput below, so an early exit added in between would leave the child
    // without input.
    LockInput();
    co_await Seconds(kPauseAroundUnlocking);
    // Awaited, so that the lock comes off only after the camera has arrived. The room's limits may
    // stop it short of -10.
    co_await hand->GlideCameraTo(kDoorCameraX);
    room->Find(kYardDoor)->Get<Door2Backyard>()->UnlockDoor();
    co_await Seconds(kPauseAroundUnlocking);
    UnlockInput();
}

void NoobGuideCtrl::OnEnterYardDone()
{
    // Looked up in the scene now active, since the yard has a door of the same name as the one in
    // the fairy room.
    const Ref<Object> wayBack = MyGlobal::Instance().ActiveScene_Tf()->FindDeep(kYardDoor);
    hand->StartClickHint({wayBack, kOnDoor});
    // `wayBack` is captured by value because the handler runs after this method has returned.
    MyEvent::Instance().CloseLoading.Add(this, [wayBack](SceneNameType) {
        SceneProperty::Instance().SetCamPosX(wayBack->Position().x);
    });
    // The next room switch ends the tutorial. Added any earlier, this would already answer to the
    // switch that leads into the yard.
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
        // Boxes are matched by the piece's own base object, so a box for another piece is passed
        // over and no piece gets a second box.
        if (box->FurnBaseTf() == base)
            return box;
    }
    return room->CreatFurnGiftBox(base, FurnGiftType::furnGiftBox1);
}

} // namespace dewdrop
