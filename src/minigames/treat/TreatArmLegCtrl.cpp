/*
 * Hosts the first-aid game: it takes over the camera, shows the hurt limb and moves from tool to
 * tool until the reward. LoadGame creates the game and sets part and skin, which Begin then reads
 * to choose the picture and the first tool. From there the tools drive the order, each calling
 * NextStep with the one that follows it. Closing gives the camera back and destroys the whole
 * object.
 */
#include "minigames/treat/TreatArmLegCtrl.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/panels/CT_CoinPanel.h"
#include "foundation/rooms/SceneProperty.h"
#include "foundation/tools/FindHelper.h"
#include "foundation/tools/ObjectPool.h"
#include "minigames/treat/Tr_ToolHand.h"
#include "minigames/treat/Tr_WinPanel.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "play/camera/MoveCam.h"

namespace dewdrop {

using FindHelper::FindChild;

namespace {

/// An argument that is missing or of another type reads as `none`.
template <class Enum>
Enum Argument(std::span<const std::any> args, std::size_t index)
{
    // The pointer form of any_cast yields null for a wrong type, where the reference form would
    // throw.
    const Enum* value = index < args.size() ? std::any_cast<Enum>(&args[index]) : nullptr;
    return value ? *value : Enum::none;
}

} // namespace

DEW_REGISTER(TreatArmLegCtrl)

void TreatArmLegCtrl::LoadGame(TreatPartType partType, SkinColorType skinColorType)
{
    // The old game has to close first. It puts the camera back, and the new one would otherwise
    // record the borrowed position, and the disabled panning, as the state to restore.
    if (const Ref<TreatArmLegCtrl> running = instance())
        running->CloseMiniGame();
    const Template source = Template::Load("miniGame/treatArmLegGame");
    if (const Ref<Object> root = ObjectPool::Instance().CreateObject(source, Vec3(0)))
        root->Get<TreatArmLegCtrl>()->InitGame(partType, skinColorType);
}

Ref<TreatArmLegCtrl> TreatArmLegCtrl::instance()
{
    return FindInScene<TreatArmLegCtrl>();
}

void TreatArmLegCtrl::InitGame(TreatPartType part, SkinColorType skin)
{
    partType = part;
    skinColorType = skin;
}

void TreatArmLegCtrl::InitMiniGame(std::span<const std::any> args)
{
    InitGame(Argument<TreatPartType>(args, 0), Argument<SkinColorType>(args, 1));
}

void TreatArmLegCtrl::Begin()
{
    toolHand = FindChild<Tr_ToolHand>(this, "toolHand");
    winPanel = FindChild<Tr_WinPanel>(this, "Canvas/winPanel");
    coinPanel = FindChild<CT_CoinPanel>(this, "Canvas/coinPanel");
    closeBtn = FindChild<Button>(this, "Canvas/closeBtn");
    starColorEff = Template::Load("Effect/StarColor_");
    closeBtn->onClick.Add(this, &TreatArmLegCtrl::CloseMiniGame);
    TakeCamera();
    ShowPart();
}

void TreatArmLegCtrl::ShowPart()
{
    const bool isArm = partType == TreatPartType::arm;
    Find("treatArmPar")->SetActive(isArm);
    Find("treatLegPar")->SetActive(partType == TreatPartType::leg);
    // With no part both limbs stay hidden and no tool comes in.
    if (partType == TreatPartType::none)
        return;
    const auto armSR = FindChild<SpriteRenderer>(this, "treatArmPar/arm");
    const auto legSR = FindChild<SpriteRenderer>(this, "treatLegPar/leg");
    (isArm ? armSR : legSR)->sprite = PartPicture();
    // An arm starts with splinters and a leg with a bump; the later steps come from the tools.
    NextStep(isArm ? TreatToolType::tweezerPlate : TreatToolType::iceBag);
}

// The first row that matches both part and skin wins. Without one the result is an empty sprite.
Sprite TreatArmLegCtrl::PartPicture() const
{
    for (const PartDetail& detail : partDetails) {
        if (detail.partType == partType && detail.colorType == skinColorType)
            return detail.spr;
    }
    return {};
}

void TreatArmLegCtrl::NextStep(TreatToolType nextStepType)
{
    // The reward is a step like the others, so the last tool needs no special case. A next step of
    // none brings nothing in.
    if (nextStepType == TreatToolType::finishedAll)
        winPanel->Show();
    else if (nextStepType != TreatToolType::none)
        toolHand->SwitchTool_Anim(nextStepType);
}

void TreatArmLegCtrl::Celebrate(Vec3 world)
{
    AudioManager::Instance().PlaySound(SoundType::searchRight);
    ObjectPool::Instance().CreateObject(starColorEff, world, this);
}

void TreatArmLegCtrl::CloseMiniGame()
{
    AudioManager::Instance().PlaySound(SoundType::clickCloseBtn);
    // Must precede the destruction, since the camera's old position is kept in this object.
    ReturnCamera();
    // The pool would hand the next game a limb that has been healed already.
    object().DestroyNow();
}

void TreatArmLegCtrl::TakeCamera()
{
    mainCam = ObjectOf(SceneProperty::Instance().MainCam());
    if (!mainCam)
        return;
    // Remembers whether panning was allowed, so that closing does not switch on what someone else
    // had switched off.
    couldPan = MoveCam::Instance().canUse;
    if (couldPan)
        MoveCam::Instance().SetCanUse(false);
    cameraBefore = mainCam->Position();
    // Centres the view on the origin, which the hand's hiding place and the tools' exit both take
    // for granted.
    mainCam->SetPosition(Vec2(0));
}

void TreatArmLegCtrl::ReturnCamera() const
{
    if (mainCam)
        mainCam->SetPosition(cameraBefore);
    // Stays false when there was no camera to take, and panning is then left alone.
    if (couldPan)
        MoveCam::Instance().SetCanUse(true);
}

} // namespace dewdrop
