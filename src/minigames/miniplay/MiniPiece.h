#pragma once

#include "play/holders/Vessel.h"
#include "play/items/Goods.h"

namespace dewdrop {

/// Keeps one piece inside the current room's miniature play areas.
class MiniPlayTether {
public:
    /// Ties the piece to the area that it stands in, and lifts it onto the room's drag layer.
    void PickUp(Goods& piece);
    /// Where the piece may go for a finger that asks for `wanted`: into whichever area holds that
    /// point, or else as far towards it as the last such area reaches from its anchor.
    Vec3 Confine(Vec3 wanted);

private:
    void EnterAreaAt(Vec2 point);

    static constexpr int kNoArea = -1;
    int p0Index = kNoArea;
};

/// Makes an `Item` a piece of a miniature play set: it cannot be carried out of its play area,
/// and where no holder takes it, it goes back into the one that it came from.
template <std::derived_from<Goods> Item>
class MiniPiece : public Item {
public:
    void InitAll() override
    {
        // Listens first, since the item's own listener takes it out of its holder.
        this->MyOnTouchDown.Add(this, [this] {
            if (this->parentVessel)
                lastInVessel = this->parentVessel;
        });
        Item::InitAll();
    }

    void MouseDown() override
    {
        Item::MouseDown();
        tether.PickUp(*this);
    }

    void SetPosition(Vec3 world) override { this->object().SetPosition(tether.Confine(world)); }

    void DropInGroundLine(Vec2 rayOrigin) override
    {
        if (!lastInVessel)
            return Item::DropInGroundLine(rayOrigin);
        // It goes on shrinking from the size at which it was carried.
        this->KillTweens();
        this->OutVesselAnim();
        lastInVessel->InVessel(this);
    }

private:
    MiniPlayTether tether;
    Ref<Vessel> lastInVessel;
};

} // namespace dewdrop
