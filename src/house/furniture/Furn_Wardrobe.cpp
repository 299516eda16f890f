/*
 * Takes one fairy through a dress-up visit. A dropped fairy arrives through the base class's carry
 * and StartAct, a tapped wardrobe picks one itself, and both meet in DoInteraction. From there the
 * callbacks given to dressUpLoading put her in front, empty the other furniture and open the
 * panel. OnCloseDressUpUI then sets the whole room going again. tarFairy is held only from
 * OpenPanel until that close.
 */
#include "house/furniture/Furn_Wardrobe.h"

#include "fairies/pet/Fairy.h"
#include "fairies/pet/FairyCtrl.h"
#include "foundation/analytics/MyFlurry.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/panels/GameUI.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/RoutineUtils.h"
#include "house/rooms/CombinRoomBase.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "play/dressup/DressUpEvents.h"
#include "play/dressup/DressUpLoading.h"
#include "play/drop/HitSth.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {

namespace {

constexpr float kStepInSeconds = 0.8f;
constexpr int kSettleFrames = 3;

std::vector<Ref<InterFurniture>> ListedFurniture()
{
    // Works on a copy, so dropping the null entries leaves the shared list alone and callers may
    // loop while that list changes.
    std::vector<Ref<InterFurniture>> pieces = MyGlobal::Instance().nowActiveFurnitures;
    std::erase(pieces, nullptr);
    return pieces;
}

} // namespace

DEW_REGISTER(Furn_Wardrobe)

void Furn_Wardrobe::Begin()
{
    // Has to come first, because the base class fills mcollBtn, which is used below.
    Base::Begin();
    posPoint = FindHelper::FindChild(this, "posPoint");
    effObj = FindHelper::FindChild(this, "eff");
    onChildAdded.Add(this, &Furn_Wardrobe::OnChildAdded);
    mcollBtn->OnPressClick.Add(this, &Furn_Wardrobe::ClickWardrobe);
}

void Furn_Wardrobe::ReadyPut(bool isEnter, float duration, Ease /*ease*/)
{
    // While a fairy is held, a leave does not shut the doors; OnRemoveFairy does that when she
    // comes out.
    if (isEnter || childGoodss().empty())
        SwingDoors(isEnter);
    Base::ReadyPut(isEnter, duration, Ease::OutQuad);
}

void Furn_Wardrobe::MoveToTarPoint(Ref<Goods> tarGoods, Ref<Object> tarPoint,
                                   CallBack<> onMoveComplete, CallBack<> onNeedTurnLookDir)
{
    const auto startFrame = FrameCount();
    const auto settle = [this, startFrame, onMoveComplete] {
        // Carry calls back within the same frame when the item is already in place and at the
        // right scale. Then the visit goes on at once; a real move that starts in frame 100 and
        // ends in frame 148 waits three more frames.
        const bool wasThereAlready = FrameCount() == startFrame;
        if (wasThereAlready)
            onMoveComplete();
        else
            RoutineUtils::ThisDelayFrameCall(this, kSettleFrames, onMoveComplete);
    };
    Carry(tarGoods, tarPoint, kStepInSeconds, {this, settle}, std::move(onNeedTurnLookDir));
}

void Furn_Wardrobe::OnChildAdded(Ref<Goods> /*inGoods*/)
{
    // Done as soon as she is dropped in, because the carry and the settling frames still pass
    // before DoInteraction runs.
    DressUpLoading::BlockInput();
}

void Furn_Wardrobe::ClickWardrobe()
{
    const std::vector<Ref<Fairy>> fairies = CombinRoomBase::FairiesHere();
    // A finger that was resting on the wardrobe is let go when a fairy is dropped in.
    if (fairies.empty() || !childGoodss().empty())
        return;

    // A fairy in no vessel is preferred, so that nobody's act is cut short. Only when all are
    // occupied is one picked at random and taken out.
    const auto idle =
        std::ranges::find_if(fairies, [](auto fairy) { return !fairy->parentVessel; });
    const Ref<Fairy> fairy = idle != fairies.end() ? *idle : Random::Pick(fairies);
    // Were she to walk on to the slide behind the cover, fetching her would leave it shut.
    if (fairy->parentVessel)
        fairy->OutVessel(true);
    else
        fairy->StopPurposeAndNav();
    // Called directly, without the carry, so on this path the wardrobe does not hold her.
    // StandInFront allows for that.
    DoInteraction(fairy);
}

void Furn_Wardrobe::DoInteraction(Ref<Fairy> fairy)
{
    AudioManager::Instance().PlaySound_3D(SoundType::enterDressUpPanel, object().Position(), false);
    const auto onUncovered = [this, fairy] {
        StandInFront(fairy);
        StillTheRoom();
    };
    dressUpLoading->LoadAnim({this, [this, fairy] { OpenPanel(fairy); }}, {this, onUncovered});
}

void Furn_Wardrobe::OpenPanel(Ref<Fairy> fairy)
{
    if (!fairy)
        return;
    tarFairy = fairy;
    GameUI::Instance().ShowUI(
        UIPanelEnum::UI_DressUpPanel,
        {.fairyType = fairy->fairyType, .onDressed = {this, &Furn_Wardrobe::OnCloseDressUpUI}});
    MyFlurry::LogEvent(DressUpEvents::kEntered);
    MyFlurry::StartTime(DressUpEvents::kDuration);
}

void Furn_Wardrobe::StandInFront(Ref<Fairy> fairy)
{
    if (!fairy)
        return;
    // Must be asked before she is sent out, as the answer would be lost afterwards. A fairy from a
    // tap was never inside, so the wardrobe's own OutVessel is called for her and both kinds of
    // visit leave the same way.
    const bool wasInside = Holds(fairy);
    fairy->OutVessel(true);
    if (!wasInside)
        OutVessel(fairy);
}

void Furn_Wardrobe::StillTheRoom()
{
    for (const Ref<InterFurniture>& piece : ListedFurniture()) {
        const std::vector<Ref<Goods>> held = piece->childGoodss();
        if (held.empty())
            continue;
        // Added before OutVessel, because a fairy who already stands at the exit point is handed
        // back within that very call and the event would be missed.
        piece->onChildRemovedFin.Add(piece.get(), &InterFurniture::StopPurpos_outVessel);
        piece->OutVessel(held.front());
    }

    CombinRoomBase::StopAllFairies();
}

void Furn_Wardrobe::OnCloseDressUpUI(bool isConfirmDress)
{
    // Empties tarFairy for the next visit. The reference may be null, and the rest of the room is
    // still released below.
    const Ref<Fairy> dressed = std::exchange(tarFairy, nullptr);
    if (dressed) {
        Object& body = dressed->object();
        if (isConfirmDress)
            Template(effObj).Instantiate(body.Position(), 0, &body)->SetActive(true);
        // Runs whether or not the choice was confirmed; only the sparkle depends on
        // isConfirmDress.
        FairyCtrl::ChangeClothes(dressed);
        dressed->GetNextAct(FairyPurposeType::makePos);
        dressed->canBeTalk = false;
    }

    // A listener that has run has already removed itself. This clears those still waiting, which
    // would otherwise stop a fairy after the room has resumed.
    for (const Ref<InterFurniture>& piece : ListedFurniture())
        piece->onChildRemovedFin.Remove(piece.get(), &InterFurniture::StopPurpos_outVessel);
    for (const Ref<Fairy>& fairy : CombinRoomBase::FairiesHere()) {
        if (fairy != dressed)
            fairy->GetNextAct(FairyPurposeType::none);
    }
}

void Furn_Wardrobe::OnRemoveFairy(Ref<Goods> outGoods)
{
    SwingDoors(false);
    SetVesselCanUse(true);
    outGoods->SetThisSortingOrder(0);
    // This also ends the walk back to "enterPoint", after which she would wander off.
    outGoods->KillTweens();

    Object& body = outGoods->object();
    // With the walk cut short, its closing HandBack does not do this. The parent comes first
    // because the scale, the rotation and the position passed to SortingGoods are relative to it.
    body.SetParent(MyGlobal::Instance().ActiveScene_Tf());
    body.SetLocalScale(outGoods->startScale);
    body.SetPosition(posPoint->Position());
    body.SetLocalRotation(0);
    HitSth::SortingGoods(nullptr, body.LocalPosition(), outGoods);
}

void Furn_Wardrobe::SwingDoors(bool open)
{
    // The swing plays once, and the queued animation then takes over as the resting pose: "moren2"
    // for open doors, "moren" for shut ones.
    doorSkanim->SetAnimation(0, open ? "dian" : "dian2", false);
    doorSkanim->AddAnimation(0, open ? "moren2" : "moren", false);
}

} // namespace dewdrop
