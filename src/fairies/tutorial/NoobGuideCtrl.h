#pragma once

#include "fairies/pet/FairyPurpose.h"
#include "foundation/core/GameTypes.h"
#include "foundation/core/SceneSingleton.h"
#include "platform/scene/Template.h"

namespace dewdrop {

class Collider;
class Fairy;
class FairyEgg;
class FairyRoom;
class FurnGiftBox;
class HandGuide;
class NoobMaskImg;
class UIBase;

/// The first-run tutorial. It narrows the game down and leads the child to five saved milestones:
/// the first egg, the first furniture, the second egg, the machine, and the backyard.
///
/// Each step waits for how things stand and not for an event, and passes over what is done already.
/// So it makes no difference in which order things are tapped, or when the app was last closed.
class NoobGuideCtrl final : public SceneSingleton<NoobGuideCtrl> {
public:
    DEW_COMPONENT(SceneSingleton<NoobGuideCtrl>, defFairyPurpose, maskObj)

    void Prepare() override;
    void Begin() override;
    void Tick() override;

    bool isFinAllNoobGuide() const { return isFinished; }

private:
    // Narrowing the game, and opening it again (NoobGuideCtrl.cpp).

    void DoneLoading_B(SceneNameType scene);
    void PrepareRecord();
    Routine NarrowRoom(bool isFirstVisit);
    static void SetFairyNoobPurpose(Ref<Fairy> fairy);
    void SetJumpButtonsEnabled(bool enabled) const;
    void LockHud() const;
    void ShowUIMask();
    void HideUIMask();
    void StartLoad2FairyRoom();

    // The steps (NoobGuideSteps.cpp).

    Routine Guide();
    Routine HatchEgg(FairyType type, bool inNest);
    void OnEggReadyHatch(Ref<FairyEgg> egg, bool inNest);
    void OnHatchedFairy();
    Routine OpenFirstGifts();
    void OnHatchedFairyCompleted();
    void OnOpenedAFurnGift();
    Routine FetchSecondEgg();
    void HintClickFairyBtn();
    /// Lets only the second egg's lock in the cabin be pressed. Other panels are let be.
    void OnShowUI(Ref<UIBase> panel);
    void OnHideUI();
    Ref<FurnGiftBox> OnHatchedFairyCompleted_2();
    Routine OnCreatEggFin();
    void OnEnterYardDone();

    Wait InFairyRoom() const;
    Wait StageClosed() const;
    Ref<FurnGiftBox> BoxUp(FurnBaseNameType piece) const;

    // The drag hint (NoobGuideMachine.cpp).
    Routine OnOpenedAFurnGift_2();
    Routine StartHintInCombinMachine();
    /// `waiting` was held still for the hint, and goes her own way again.
    void StopHintInCombinMachine(Ref<Fairy> waiting);

    /// What every fairy may do once the tutorial is over.
    std::vector<FairyPurposeType> defFairyPurpose;
    Template maskObj;

    bool isFinished = false;
    Ref<HandGuide> hand;
    Ref<NoobMaskImg> noobMask;
    /// The dark edges of the room, a tap on which starts the jump game.
    Ref<Collider> lDarkJumpGameBtnColl, rDarkJumpGameBtnColl;
    /// The first presents, while they are closed.
    std::vector<Ref<FurnGiftBox>> giftBoxs;
    /// Empty until the first visit, with which the tutorial starts.
    Ref<FairyRoom> room;
};

} // namespace dewdrop
