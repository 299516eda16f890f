#pragma once

#include "foundation/core/GameTypes.h"
#include "platform/tween/Tween.h"
#include "play/holders/Vessel.h"

namespace dewdrop {

class Collider;
class Fairy;
class MyCollButton;

/// A piece of furniture that one fairy plays on. It carries the fairy from wherever it is to the
/// child "actPoint", starts the act, and afterwards hands it back to the room at "enterPoint".
///
/// A piece also has a collider, a sorting group, and a child "foot" whose collider marks the floor
/// from which a walking fairy hops on.
class InterFurniture : public Vessel {
public:
    DEW_COMPONENT(Vessel, isLookLeft, canIdleScale)

    InterFurniture();

    void Prepare() override;
    void Activate() override;
    void Begin() override;
    void Deactivate() override;

    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
    void HowDoOutVessel(Ref<Goods> outGoods) override;

    /// Answers a fairy being carried over the piece, or away from it again.
    virtual void ReadyPut(bool isEnter, float duration, Ease ease);
    /// Hops an item up to a point or lets it drop there, and gives it the point's scale.
    virtual void MoveToTarPoint(Ref<Goods> tarGoods, Ref<Object> tarPoint,
                                CallBack<> onMoveComplete, CallBack<> onNeedTurnLookDir);
    /// A listener for `onChildRemovedFin` that runs once, and keeps the fairy from wandering off.
    void StopPurpos_outVessel(Ref<Goods> outGoods);

    Ref<Object> enterPoint, actPoint;
    Ref<Collider> footColl;
    /// Which way the fairy faces during the act.
    bool isLookLeft = true;
    /// The piece breathes while it is empty.
    bool canIdleScale = true;
    /// Raised just before an act starts.
    Event<Ref<InterFurniture>, Ref<Fairy>> onDoInteraction;

protected:
    /// Starts the act, which ends with `tarFairy->OutVessel(true)`. The fairy hangs under
    /// `actPoint` and cannot be dragged.
    virtual void DoInteraction(Ref<Fairy> tarFairy) = 0;
    /// Stops whatever the act still runs. The fairy may leave at any time, even before the act.
    virtual void OnRemoveFairy(Ref<Goods> outGoods) = 0;
    virtual void MouseDownScale();
    virtual void MouseUpScale();

    /// The move of `MoveToTarPoint`, with the change of scale taking `scaleSeconds`.
    void Carry(Ref<Goods> item, Ref<Object> point, float scaleSeconds, CallBack<> onArrived,
               CallBack<> onTurn);
    /// Carries a leaving fairy to `exit`, calls `onArrived`, and hands the fairy back to the room.
    void SeeOut(Ref<Goods> outGoods, Ref<Object> exit, CallBack<> onArrived = {});

    Tween scaleTween;
    Ref<MyCollButton> mcollBtn;
    /// The room that fairies return to.
    Ref<Object> roomPar;

private:
    void LiftToFront(Fairy& fairy);
    void StartAct(Ref<Fairy> fairy);
    void HandBack(Fairy& fairy);
    void OnLoadDone(SceneNameType sceneType);

    Tween ScaleTo(float scale, float seconds);
    /// Settles within `seconds`, then breathes from `phase` seconds into a breath.
    void Breathe(float seconds, float phase = 0);
};

} // namespace dewdrop
