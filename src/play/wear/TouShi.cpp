/*
 * Switches head wear between its worn and held states. `EnableColl` is the hinge: it records
 * whether the item is on a head, then sets the colliders and the sprites to match. The face mask
 * replaces that with a timed routine of its own, which ends by itself or is cut short by
 * `TakeOff`, and the back-hair variant adds its extra part to the base behaviour.
 */
#include "play/wear/TouShi.h"

#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/ObjectPool.h"
#include "foundation/tools/RoutineUtils.h"
#include "platform/physics/Collider.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "play/bodyparts/CharaTouVessel.h"

namespace dewdrop {

namespace {

constexpr float kTreatmentSeconds = 3;
constexpr float kFadeSeconds = 1;

} // namespace

DEW_REGISTER(TouShi)
DEW_REGISTER(TouShi_MianMo)
DEW_REGISTER(TouShi_WithBackHair)
DEW_REGISTER(CharaWing)

TouShi::TouShi()
{
    canRebuild = false;
    canInTrash = false;
}

void TouShi::Prepare()
{
    if (const auto colliders = object().GetAll<Collider>(); colliders.size() > 1)
        tou_Coll = colliders[1];
    // An item that starts out under a head must begin in the worn state, so the state is read from
    // its parents.
    EnableColl(GetInParent<CharaTouVessel>() != nullptr);
}

void TouShi::SetCanDrag(bool canDrag)
{
    draggable = canDrag;
    // At most one of the two colliders is on. Worn with a second collider, that one takes touches
    // and the first is off; worn without one, the first stays on, so the item can still be
    // grabbed.
    if (tou_Coll)
        tou_Coll->SetEnabled(canDrag && worn);
    if (this_Coll2D())
        this_Coll2D()->SetEnabled(canDrag && !(tou_Coll && worn));
}

void TouShi::EnableColl(bool isInTou)
{
    worn = isInTou;
    // The last drag setting is applied again, since which collider it concerns depends on `worn`.
    SetCanDrag(draggable);
    ChangeHatType(isInTou ? HatTypeEnum::InTou : HatTypeEnum::Hold);
}

void TouShi::ChangeHatType(HatTypeEnum look) const
{
    const Ref<Object> head = Find("Head");
    const Ref<SpriteRenderer> head_SR = head ? head->Get<SpriteRenderer>() : nullptr;
    const Ref<SpriteRenderer> hold_SR = Get<SpriteRenderer>();
    // Both sprites are needed for a swap; an item with one look keeps it.
    if (!head_SR || !hold_SR || look == HatTypeEnum::Nothing)
        return;
    head_SR->SetEnabled(look == HatTypeEnum::InTou);
    hold_SR->SetEnabled(look == HatTypeEnum::Hold);
}

TouShi_MianMo::TouShi_MianMo()
{
    touShiTypes = {TouShiType::faceMask};
    canRebuild = true;
    canInTrash = true;
}

void TouShi_MianMo::Begin()
{
    Base::Begin();
    maskInFaceSR = Find("MaskInFace")->Get<SpriteRenderer>();
    // Another mask may push this one off the face before its time.
    onOutVessel.Add(this, [this](Ref<Vessel> holder) {
        if (holder.As<CharaTouVessel>())
            TakeOff();
    });
}

void TouShi_MianMo::EnableColl(bool isInTou)
{
    // The base version is not called, so `worn` stays false for a mask and its looks are switched
    // by `Treat` and `TakeOff` instead.
    if (!isInTou)
        return;
    SetCanDrag(false);
    treatment = RoutineUtils::StartRoutine_z(Treat());
}

Routine TouShi_MianMo::Treat()
{
    co_await EndOfFrame();
    // Any move still running is brought to its end first, because the smoke below takes its place
    // from the mask's bounds.
    move_Tween.Complete();
    maskHold->SetActive(false);
    maskInFaceSR->SetActive(true);
    ObjectPool::Instance().CreateObject(MyGlobal::Smoke_Food(),
                                        Vec3(Bounds().Center(), object().Position().z));

    // The mask is on the face for 3 s at full strength and 1 s of fading, 4 s in all.
    co_await Seconds(kTreatmentSeconds);
    fade = Tween::Value(this, 1, 0, kFadeSeconds,
                        [this](float alpha) { maskInFaceSR->color.a = alpha; });
    co_await fade;
    OutVessel(true);
    RebuildAndInVessel();
}

void TouShi_MianMo::TakeOff()
{
    // The handle must be emptied before `SetCanDrag(true)` below, which keeps the mask locked as
    // long as `treatment` is set.
    std::exchange(treatment, {}).Stop();
    fade.Kill();
    maskHold->SetActive(true);
    maskInFaceSR->SetActive(false);
    // The fade may have stopped at any alpha, so it is restored for the next use.
    maskInFaceSR->color.a = 1;
    SetCanDrag(true);
}

void TouShi_WithBackHair::EnableColl(bool isInTou)
{
    Base::EnableColl(isInTou);
    // Without their group the parts sort one by one, and the hair can go behind the head.
    if (const Ref<SortingGroup> group = Get<SortingGroup>())
        group->SetEnabled(!isInTou);
    if (backHair)
        backHair->SetActive(isInTou);
}

} // namespace dewdrop
