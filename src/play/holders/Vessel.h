#pragma once

#include "play/holders/MyTitle.h"

namespace dewdrop {

class Collider;

/// A holder: any place that an item can be put into, from a shelf to a character's hand.
class Vessel : public MyTitle {
public:
    DEW_COMPONENT(MyTitle, canUseVessel)

    virtual bool CanInVessel(Ref<Goods> item);
    virtual bool IsFull() const;
    virtual void SetVesselCanUse(bool canUse) { canUseVessel = canUse; }

    /// Takes an item in and places it, as if it were let go where it is.
    void InVessel(Ref<Goods> item);
    void InVessel(Ref<Goods> item, Vec3 dropPos) { InVesselAt(item, dropPos); }
    /// Lists an item that starts out here, without events or motion. False when there is no room.
    virtual bool InitInVessel(Ref<Goods> item);
    /// Takes an item in without placing it.
    virtual void InVessel_Rebuild(Ref<Goods> item);
    /// Lets an item go into the room.
    void OutVessel(Ref<Goods> item);

    /// Lists an item and makes it a child. Gives the item that had to leave for it, if any.
    virtual Ref<Goods> PutInSth(Ref<Goods> item);
    /// The next item to be pushed out, which is the oldest.
    virtual Ref<Goods> GetLastGoods() const;
    /// Sends a pushed-out item on by `howDoWenSetFull`.
    virtual void OutGoodsMove(Ref<Goods> pushed);
    /// Moves an item that has just been listed into its place.
    virtual void HowDoInVessel(Ref<Goods> item, Vec3 dropPos);
    virtual void HowDoOutVessel(Ref<Goods> item);
    /// The local point at which the item would come to rest.
    virtual Vec3 GetEndPosInVessel(Ref<Goods> item, Vec3 dropPos);

    /// To be called in every frame in which a carried item hovers over the holder.
    void HitSth_Drag();
    virtual void InHitSth_Drag() {}
    virtual void RemoveHitSth_Drag() {}

    /// The items in the holder, oldest first: a snapshot, and never one that has been destroyed.
    std::vector<Ref<Goods>> childGoodss() const;
    bool Holds(Ref<Goods> item) const;
    Ref<Collider> this_Coll2D() const;

    bool canUseVessel = true;
    /// An item has come to rest.
    GoodsEvent onChildAddedFin;
    GoodsEvent onChildRemovedFin;

protected:
    /// Where both forms of `InVessel` lead.
    virtual void InVesselAt(Ref<Goods> item, Vec3 dropPos);

    // The steps of `PutInSth`, for the holders that arrange them otherwise.
    void Enlist(Ref<Goods> item, Ref<Object> parent);
    Ref<Goods> PushOutExcess();
    void AnnounceArrival(Ref<Goods> item);

private:
    bool HasSizeFor(const Goods& item) const;
    void SendToEndPos(Ref<Goods> pushed) const;
    Routine CountHoverDown();

    std::vector<Ref<Goods>> items;
    RoutineHandle hover;
    float leftTime = 0;
};

} // namespace dewdrop
