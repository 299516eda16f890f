#pragma once

#include "platform/tween/Tween.h"
#include "play/holders/MyTitleEnum.h"
#include "play/items/ItemInterfaces.h"
#include "play/touch/TouchItem.h"

#include <optional>

namespace dewdrop {

class Vessel;

/// Where an item goes when it comes back from the bin: to its start as it was, into its first
/// holder by that holder's rules, or wherever a drop from its start leads.
DEW_ENUM(RebuildToVesselEnum, startPoint, startParVessel, reHitVessel)

/// An item that a child can carry around a room and put into holders.
class Goods : public TouchItem, public ISortingOrder, public IInWaterGoods {
public:
    DEW_COMPONENT(TouchItem, hitTitles, hitCharaTitles, canRebuild, canInTrash, isUpHitAllVessel,
                  reToVesselType, startScale)

    using VesselEvent = Event<Ref<Vessel>>;

    Goods() { canMove = true; }

    void Begin() override;
    /// Records the start place, wires the events and joins the holder that the item starts in.
    virtual void InitAll();
    virtual void InitHitVessel();

    /// The pick-up.
    virtual void MouseDown();
    /// The put-down.
    virtual void MouseUp();
    /// Offers the item to the characters' body parts, and else drops it.
    virtual void ToHitAllVessel();
    /// Drops the item from where it is: into a holder, or else onto the ground.
    virtual void HitVessel();
    virtual void HitVesselFrom(Vec2 rayOrigin);
    virtual void DropInGroundLine(Vec2 rayOrigin);

    virtual void OutVessel(bool clearWasVessel);
    virtual void OutVesselAnim();

    /// Sends the item back to its start, or to the pool when it cannot be rebuilt.
    virtual void RebuildAndInVessel();
    virtual void RebuildReset();

    /// That of the item's sorting group, or else of its sprite.
    int ThisSortingOrder() const final;
    void SetThisSortingOrder(int order) final;
    void SetWaterLook(std::optional<WaterLook> look) final;
    /// The bounds of the item's collider in the world.
    Rect Bounds() const;
    bool CanEnter(_MyTitleEnum kind) const;
    /// Keeps the item from dropping into `holder` until it is next picked up.
    void AvoidVessel(const Vessel& holder);
    /// For what is taken off a wearer: falling into a full seat would push the wearer off it.
    void AvoidFullSeatOf(Ref<Object> wearer);

    void KillTweens();
    /// Raises `OnFallDown` after `timer` seconds, unless the item is picked up first.
    void FallDown(float timer);

    // Each replaces the tween that runs on its channel.
    Tween ScaleTo(Vec2 scale, float seconds);
    Tween RotateTo(float worldDegrees, float seconds);
    Tween LocalRotateTo(float degrees, float seconds);
    Tween MoveTo(Vec3 world, float seconds);
    Tween LocalMoveTo(Vec3 local, float seconds);

    bool isInit = false;
    /// The item's slot in the character shelf.
    Vec2 endPos{0};
    Tween moveY_Tween, moveX_Tween, move_Tween, rotateTween, scaleTween;

    /// The kinds of holder that it may enter. Where several contain a drop, the later kind wins.
    std::vector<_MyTitleEnum> hitTitles;
    /// The body parts that are tried at its release, in order.
    std::vector<_MyTitleEnum> hitCharaTitles{_MyTitleEnum::characters_hand,
                                             _MyTitleEnum::characters_Tou};
    bool canRebuild = false;
    bool canInTrash = false;
    /// Without this the item stays wherever it is let go.
    bool isUpHitAllVessel = true;
    RebuildToVesselEnum reToVesselType = RebuildToVesselEnum::startPoint;

    /// How the item looks while it is in water.
    std::optional<WaterLook> mpb;
    /// The colliders of the holders that it has been in since it was last picked up.
    std::vector<Ref<Collider>> wasInVessels;
    Ref<Vessel> parentVessel;

    Event<> onInTrash;
    Event<> onRebuildFin;
    VesselEvent onInVessel;
    VesselEvent onOutVessel;
    Event<> OnFallDown;

    Ref<Object> startParent;
    Vec3 startPosL{0};
    float startRotate = 0;
    /// Taken from the object unless it has been set before.
    Vec2 startScale{0};
    int startSortingOrder = 0;

protected:
    /// Tilts the arm of a hand under the carried item, or else lifts the lid of a bin below it.
    /// Gives that hand.
    Ref<Object> HoverOverHandsAndBins();

private:
    void DryOff();
    void TakeWaterLookFrom(Ref<Vessel> holder);
    Routine Land(float delay);
    Routine Reappear();
    void DropAfterRebuild();

    RoutineHandle fallDown_Coro;
};

} // namespace dewdrop
