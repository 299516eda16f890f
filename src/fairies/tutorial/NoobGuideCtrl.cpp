/*
 * Narrows the game for the first-run tutorial and opens it again at the end. The first load of the
 * fairy room fills `room`, which switches on the locking that Tick repeats each frame. That load
 * also trims the saved record, and a frame later it limits the fairies and starts Guide. Later
 * loads of the room only narrow the walking range again. StartLoad2FairyRoom lifts the limits and
 * destroys the object.
 */
#include "fairies/tutorial/NoobGuideCtrl.h"

#include "fairies/cabin/FairyBtn.h"
#include "fairies/eggs/FairyRoom.h"
#include "fairies/pet/Fairy.h"
#include "fairies/tutorial/HandGuide.h"
#include "fairies/tutorial/NoobGuideProgress.h"
#include "fairies/tutorial/NoobMaskImg.h"
#include "foundation/core/MyEvent.h"
#include "foundation/panels/GameUI.h"
#include "foundation/record/SaveReadInfo.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/rooms/SceneProperty.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "play/camera/MoveCam.h"

namespace dewdrop {
namespace {

using enum NoobGuideEnum;
using NoobGuideProgress::Reached;

constexpr float kStrollMargin = 1;

} // namespace

DEW_REGISTER(NoobGuideCtrl)

void NoobGuideCtrl::Prepare()
{
    isFinished = NoobGuideProgress::IsFinished();
    hand = Get<HandGuide>();
}

void NoobGuideCtrl::Begin()
{
    object().KeepAcrossScenes();
    // With no subscriptions `room` stays empty, so Tick does nothing either.
    if (isFinished)
        return;
    MyEvent::Instance().LoadSceneDone_B.Add(this, &NoobGuideCtrl::DoneLoading_B);
    MyEvent::Instance().onFairyHatched.Add(this, SetFairyNoobPurpose);
}

/// The HUD and the camera free themselves at every room switch, so this holds them frame by frame.
void NoobGuideCtrl::Tick()
{
    if (!room)
        return;
    LockHud();
    if (MoveCam::Instance().canUse)
        MoveCam::Instance().SetCanUse(false);
}

void NoobGuideCtrl::LockHud() const
{
    GameUI& hud = GameUI::Instance();
    for (const char* button : {"wheelCoinBtn", "miniGameBtn", "foodPanelBtn", "getCoinRecBtn"})
        hud.Find(button)->SetActive(false);
    // Saving getFurn is what brings this button up, and FetchSecondEgg depends on that. Once the
    // second egg is reached it stays visible but no longer reacts.
    hud.fairyBtn->SetActive(Reached(getFurn) && room->IsLive());
    hud.fairyBtn->Get<Button>()->SetEnabled(!Reached(getSecondEgg));
}

/// Runs just before the room sets itself up for a visit.
void NoobGuideCtrl::DoneLoading_B(SceneNameType scene)
{
    if (scene != SceneNameType::fairyRoom)
        return;
    // `room` doubles as the mark of a first visit, so this is read before it is filled.
    const bool isFirstVisit = !room;
    if (isFirstVisit) {
        room = FairyRoom::Current();
        lDarkJumpGameBtnColl = room->Find("lDark")->GetInChildren<Collider>(Search::All);
        rDarkJumpGameBtnColl = room->Find("rDark")->GetInChildren<Collider>(Search::All);
        PrepareRecord();
    }
    StartRoutine(NarrowRoom(isFirstVisit));
}

/// Takes back the half-done part of the step that is resumed.
void NoobGuideCtrl::PrepareRecord()
{
    MyDataInfo& record = SavedRecord();
    // Guide will run the gift step again from its start, so furniture and coins left from a
    // broken-off run must go first, or the new boxes would add to them.
    if (!Reached(getFurn)) {
        if (auto* furniture = record.unlockFurnDic.Find(SceneNameType::fairyRoom))
            furniture->clear();
        record.coinNum = 0;
        MyEvent::Instance().onUpdateCoin();
    }
    FurnUnlockDetail* machine =
        record.FindFurniture(SceneNameType::fairyRoom, FurnBaseNameType::furn_combinMachine);
    // After a restart between opening the machine and its first egg, Guide waits for this box to
    // be opened once more.
    if (machine && !NoobGuideProgress::MachineHasMadeEgg())
        machine->isOpenGiftBox = false;
}

Routine NoobGuideCtrl::NarrowRoom(bool isFirstVisit)
{
    // The room sets itself up after DoneLoading_B, and could overwrite limits that were set before
    // that.
    co_await NextFrame();
    const float reach = SceneProperty::Instance().HalfScreenWidth_World() - kStrollMargin;
    // A half screen of 9 gives a range from -8 to 8.
    room->SetRoomNavLRPos(-reach, reach);
    if (!isFirstVisit)
        co_return;

    SetJumpButtonsEnabled(false);
    for (const Ref<Fairy>& fairy : MyGlobal::Instance().allFairys()) {
        SetFairyNoobPurpose(fairy);
        // Moved before an act is chosen, so that she starts it from within the narrowed range.
        fairy->object().SetPosition(room->RandomNavPos());
        fairy->StopPurposeAndNav();
        fairy->GetNextAct();
    }
    co_await Guide();
}

void NoobGuideCtrl::SetFairyNoobPurpose(Ref<Fairy> fairy)
{
    fairy->canDoAct.clear();
    fairy->CanDoAct_Add(FairyPurposeType::makePos);
    fairy->CanDoAct_Add(FairyPurposeType::walkAround);
}

void NoobGuideCtrl::SetJumpButtonsEnabled(bool enabled) const
{
    lDarkJumpGameBtnColl->SetEnabled(enabled);
    rDarkJumpGameBtnColl->SetEnabled(enabled);
}

void NoobGuideCtrl::ShowUIMask()
{
    if (!noobMask)
        noobMask = maskObj.Instantiate(GameUI::Instance().object())->Get<NoobMaskImg>();
    noobMask->SetActive(true);
    // Panels opened since the mask was made would otherwise be drawn over it.
    noobMask->object().SetAsLastSibling();
}

void NoobGuideCtrl::HideUIMask()
{
    if (noobMask)
        noobMask->SetActive(false);
}

/// The end. The HUD shows its buttons again in the room switch that has just begun.
void NoobGuideCtrl::StartLoad2FairyRoom()
{
    NoobGuideProgress::Reach(enterYard);
    hand->PutAway();
    GameUI::Instance().fairyBtn->Get<Button>()->SetEnabled(true);
    SetJumpButtonsEnabled(true);
    for (const Ref<Fairy>& fairy : MyGlobal::Instance().allFairys())
        fairy->canDoAct = defFairyPurpose;
    MoveCam::Instance().SetCanUse(true);
    object().DestroyNow();
}

} // namespace dewdrop
