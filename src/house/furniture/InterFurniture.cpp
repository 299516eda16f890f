/*
 * Carries a fairy on to a piece of furniture, starts its act and returns her to the room.
 * HowDoInVessel closes the piece to others and moves her to actPoint, where StartAct hands over to
 * the subclass's DoInteraction. HowDoOutVessel reopens it and lets SeeOut move her to enterPoint,
 * where HandBack gives her to the room. Both ways run through the virtual MoveToTarPoint and end
 * in Carry. Scale changes of the piece itself all go through ScaleTo, so that one tween at a time
 * owns them.
 */
#include "house/furniture/InterFurniture.h"

#include "fairies/pet/Fairy.h"
#include "foundation/core/MyConst.h"
#include "foundation/core/MyEvent.h"
#include "foundation/rooms/MyGlobal.h"
#include "foundation/tools/MyExtension.h"
#include "platform/physics/Collider.h"
#include "platform/render/SortingGroup.h"
#include "play/drop/HitSth.h"
#include "play/touch/MyCollButton.h"

namespace dewdrop {
namespace {

constexpr float kBreathedOut = 0.97f, kRaised = 1.1f;
constexpr float kBreathSeconds = 1;
constexpr float kPressSeconds = 0.2f, kReleaseSeconds = 0.1f;

constexpr float kCarrySeconds = 0.8f, kScaleSeconds = 0.5f;
constexpr float kHopUpSeconds = 0.5f, kHopHeight = 1;
/// An item this far above its point, or further, drops onto it without a hop.
constexpr float kDropHeight = 0.3f;
constexpr float kSamePlace = 0.1f, kSameScale = 0.01f;
constexpr float kTurnInSeconds = 0.3f, kTurnOutSeconds = 0.5f;

} // namespace

DEW_REGISTER(InterFurniture)

InterFurniture::InterFurniture()
{
    Mytitle = _MyTitleEnum::furniture;
    // OnLoadDone relies on this limit when it sends out only the first held item.
    maxCount = 1;
    canOverride = false;
    onlyInclude = true;
}

void InterFurniture::Prepare()
{
    actPoint = object().FindDeep("actPoint");
    enterPoint = object().FindDeep("enterPoint");
    // Only "foot" is optional here, leaving footColl unset. The two points are used later without
    // a check.
    if (const auto foot = object().FindDeep("foot"))
        footColl = foot->Get<Collider>();
}

void InterFurniture::Activate()
{
    MyGlobal::Instance().nowActiveFurnitures.emplace_back(this);
}

void InterFurniture::Deactivate()
{
    // The global object may already be gone, and the list with it, so it is asked for without
    // assuming that it exists.
    if (const auto global = MyGlobal::Existing())
        std::erase(global->nowActiveFurnitures, this);
}

void InterFurniture::Begin()
{
    roomPar = MyGlobal::Instance().ActiveScene_Tf();
    MyEvent::Instance().LoadSceneDone.Add(this, &InterFurniture::OnLoadDone);

    mcollBtn = MyExtension::AddOrGetComponent<MyCollButton>(this);
    mcollBtn->OnPressDown.Add(this, &InterFurniture::MouseDownScale);
    mcollBtn->OnPressUp.Add(this, &InterFurniture::MouseUpScale);

    // Added before the breathing listener below. Subclasses stop their act in OnRemoveFairy.
    onChildRemoved.Add(this, &InterFurniture::OnRemoveFairy);
    onChildRemoved.Add(this, [this](Ref<Goods>) {
        if (canIdleScale)
            Breathe(kBreathSeconds);
    });
    // The random phase keeps pieces that begin together from breathing in step.
    if (canIdleScale)
        Breathe(kReleaseSeconds, Random::Range(0.0f, kBreathSeconds));
}

void InterFurniture::OnLoadDone(SceneNameType /*sceneType*/)
{
    if (const auto held = childGoodss(); !held.empty())
        held.front()->OutVessel(true);
    SetVesselCanUse(true);
    // Catches fairies still parented to the piece, such as one on her way out, who is no longer
    // among the held items.
    for (const Ref<Fairy>& fairy : object().GetAllInChildren<Fairy>())
        fairy->object().SetParent(roomPar);
}

Tween InterFurniture::ScaleTo(float scale, float seconds)
{
    scaleTween.Kill();
    return scaleTween = Tween::Scale(this, scale, seconds);
}

void InterFurniture::Breathe(float seconds, float phase)
{
    // The loop swings between the scale it starts from and 1, so the piece is first brought to
    // 0.97. Each half then takes one second, and a phase of 0.4 starts the loop 0.4 seconds in.
    ScaleTo(kBreathedOut, seconds).OnComplete(this, [this, phase] {
        ScaleTo(1, kBreathSeconds)
            .SetEase(Ease::InOutSine)
            .SetLoops(kForever, LoopType::Yoyo)
            .Goto(phase);
    });
}

void InterFurniture::MouseDownScale()
{
    if (canUseVessel)
        ScaleTo(kRaised, kPressSeconds).SetEase(Ease::OutBack);
}

void InterFurniture::MouseUpScale()
{
    // A press may end after a fairy has taken the piece. ReadyPut has set the scale by then and is
    // left to finish.
    if (!canUseVessel)
        return;
    if (canIdleScale)
        Breathe(kReleaseSeconds);
    else
        ScaleTo(1, kReleaseSeconds);
}

void InterFurniture::ReadyPut(bool isEnter, float duration, Ease ease)
{
    // An empty piece goes back to breathing, and duration and ease are then ignored. An occupied
    // one settles at 1 and keeps still under the fairy.
    if (!isEnter && canIdleScale && childGoodss().empty())
        Breathe(kReleaseSeconds);
    else
        ScaleTo(isEnter ? kRaised : 1, duration).SetEase(ease);
}

void InterFurniture::LiftToFront(Fairy& fairy)
{
    if (Get<SortingGroup>())
        fairy.SetThisSortingOrder(MyConst::DragAddSorting);
    fairy.object().SetParent(object());
    fairy.PlayAnimation("moren", true);
}

void InterFurniture::HowDoInVessel(Ref<Goods> inGoods, Vec3 /*dropPos*/)
{
    const auto fairy = inGoods.As<Fairy>();
    if (!fairy)
        return;
    MyEvent::Instance().onEnterInterFurn(fairy, this);
    // Closed from the start of the carry, not of the act, so that no second fairy comes in while
    // the first is in the air.
    SetVesselCanUse(false);
    fairy->SetCanDrag(false);
    ReadyPut(false, kScaleSeconds, Ease::Linear);
    // Makes her a child of the piece before the move, since Carry works out its target in the
    // space of her parent.
    LiftToFront(*fairy);

    const auto turn = [this, fairy] {
        fairy->LocalRotateTo(actPoint->LocalRotation(), kTurnInSeconds);
        fairy->SetLookAt(isLookLeft);
    };
    MoveToTarPoint(fairy, actPoint, {this, [this, fairy] { StartAct(fairy); }}, {this, turn});
}

void InterFurniture::StartAct(Ref<Fairy> fairy)
{
    // She may have been destroyed or taken out since the carry began, and an override of
    // MoveToTarPoint can call back some frames late.
    if (!fairy || !Holds(fairy))
        return;
    fairy->KillTweens();
    fairy->object().SetParent(actPoint);
    // Puts her exactly on the point, whatever small distance the carry has left.
    fairy->object().SetLocalPosition(Vec3(0));
    fairy->SetLookAt(isLookLeft);
    fairy->SetThisSortingOrder(0);
    onChildAddedFin(fairy);
    onDoInteraction(this, fairy);
    DoInteraction(fairy);
}

void InterFurniture::HowDoOutVessel(Ref<Goods> outGoods)
{
    // The piece is free as soon as she sets off, so another fairy can enter while she is still
    // being carried out.
    SetVesselCanUse(true);
    SeeOut(outGoods, enterPoint);
}

void InterFurniture::SeeOut(Ref<Goods> outGoods, Ref<Object> exit, CallBack<> onArrived)
{
    const auto fairy = outGoods.As<Fairy>();
    if (!fairy)
        return;
    LiftToFront(*fairy);
    fairy->LocalRotateTo(exit->LocalRotation(), kTurnOutSeconds);

    const auto done = [this, fairy, onArrived] {
        onArrived();
        // She may be destroyed on the way. The event below is raised even so, and its listeners
        // then get a null reference.
        if (fairy)
            HandBack(*fairy);
        onChildRemovedFin(fairy);
    };
    MoveToTarPoint(fairy, exit, {this, done}, {});
    // Normally raised as she sets off, with onChildRemovedFin following on arrival. If she is
    // already at the exit, done has run before this line.
    MyEvent::Instance().onRemoveInterFurn(fairy, this);
}

void InterFurniture::HandBack(Fairy& fairy)
{
    fairy.SetThisSortingOrder(0);
    fairy.SetCanDrag(true);
    // Comes before SortingGoods, which is given her position relative to the room.
    fairy.object().SetParent(roomPar);
    HitSth::SortingGoods({}, fairy.object().LocalPosition(), fairy);
    fairy.OutInterFurniture();
}

void InterFurniture::StopPurpos_outVessel(Ref<Goods> outGoods)
{
    // Removed before the cast is checked, so the listener is gone even when the fairy no longer
    // exists.
    onChildRemovedFin.Remove(this, &InterFurniture::StopPurpos_outVessel);
    if (const auto fairy = outGoods.As<Fairy>())
        fairy->StopPurposeAndNav();
}

void InterFurniture::MoveToTarPoint(Ref<Goods> tarGoods, Ref<Object> tarPoint,
                                    CallBack<> onMoveComplete, CallBack<> onNeedTurnLookDir)
{
    Carry(tarGoods, tarPoint, kScaleSeconds, std::move(onMoveComplete),
          std::move(onNeedTurnLookDir));
}

void InterFurniture::Carry(Ref<Goods> item, Ref<Object> point, float scaleSeconds,
                           CallBack<> onArrived, CallBack<> onTurn)
{
    // A fairy can be sent out in the middle of her way in. Without this the old move would go on
    // against the new one and still report its arrival.
    for (const Tween& tween :
         {item->move_Tween, item->moveX_Tween, item->moveY_Tween, item->scaleTween})
        tween.Kill();
    const Object& body = item->object();
    const auto resize = [&] {
        return item->ScaleTo(point->LocalScale(), scaleSeconds).SetEase(Ease::InOutQuad);
    };

    // Nothing to travel, so the turn comes at once. If the scale matches too, onArrived runs
    // before Carry returns, and callers must be ready for that.
    if (Distance(body.Position(), point->Position()) < kSamePlace) {
        onTurn();
        if (Distance(body.LocalScale(), point->LocalScale()) < kSameScale)
            onArrived();
        else
            resize().OnComplete(onArrived);
        return;
    }

    // The tweens move local coordinates, so the target is converted from world space into the
    // parent's.
    const Vec2 end = body.Parent()->WorldToLocal(point->Position());
    // For a point at height 2 the limit is 2.3. An item at 2.1 first rises to one unit above the
    // point and then comes down, while one at 2.5 drops straight on to it.
    if (body.Position().y < point->Position().y + kDropHeight) {
        const auto descend = [item, end, onTurn] {
            onTurn();
            // Takes the remaining 0.8 - 0.5 = 0.3 seconds, so the height is reached together with
            // the sideways move. kHopUpSeconds must stay below kCarrySeconds.
            item->moveY_Tween =
                Tween::LocalMoveY(item, end.y, kCarrySeconds - kHopUpSeconds).SetEase(Ease::InQuad);
        };
        item->moveY_Tween = Tween::LocalMoveY(item, end.y + kHopHeight, kHopUpSeconds)
                                .SetEase(Ease::OutQuart)
                                .OnComplete(this, descend);
        resize();
    } else {
        item->moveY_Tween = Tween::LocalMoveY(item, end.y, kCarrySeconds).SetEase(Ease::InQuart);
        // On a drop there is no peak to turn at, so the turn waits for the change of scale to
        // finish.
        resize().OnComplete(onTurn);
    }

    // This tween is the piece's own, so that it still ends if the item is destroyed on the way.
    const auto setX = [item](float x) {
        if (item)
            MyExtension::SetLocalPosX(item, x);
    };
    // Runs for the full 0.8 seconds in both cases, which is why its end counts as the arrival.
    item->moveX_Tween = Tween::Value(this, body.LocalPosition().x, end.x, kCarrySeconds, setX)
                            .SetEase(Ease::Linear)
                            .OnComplete(onArrived);
}

} // namespace dewdrop
