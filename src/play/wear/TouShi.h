#pragma once

#include "play/items/Toys.h"

namespace dewdrop {

class SpriteRenderer;

/// A head wears at most one item of each of these.
DEW_ENUM(TouShiType, hat, glasses, eyeMask, faceMask)
/// The looks of head wear: worn (in tou, on the head) or held.
DEW_ENUM(HatTypeEnum, Nothing, InTou, Hold)

/// Head wear (tou shi). The head places it by its child "Point". While it is worn, a child "Head"
/// replaces its own sprite and a second collider its first, where it has them.
class TouShi : public Toys {
public:
    DEW_COMPONENT(Toys, touShiTypes)

    TouShi();

    void Prepare() override;
    /// Switches the colliders.
    void SetCanDrag(bool canDrag) override;
    /// Called by the head when the item is put on and taken off.
    virtual void EnableColl(bool isInTou);
    void ChangeHatType(HatTypeEnum look) const;

    std::vector<TouShiType> touShiTypes;

private:
    Ref<Collider> tou_Coll;
    bool worn = false;
    bool draggable = true;
};

/// A beauty mask (mian mo). It stays on the face for a while, fades, and is back where it was.
class TouShi_MianMo final : public TouShi {
public:
    DEW_COMPONENT(TouShi, maskHold)

    TouShi_MianMo();

    void Begin() override;
    void SetCanDrag(bool canDrag) override { Base::SetCanDrag(canDrag && !treatment); }
    void EnableColl(bool isInTou) override;

private:
    Routine Treat();
    void TakeOff();

    /// The look while it is not on a face.
    Ref<Object> maskHold;
    Ref<SpriteRenderer> maskInFaceSR;
    RoutineHandle treatment;
    Tween fade;
};

/// Head wear with a part that hangs behind the head.
class TouShi_WithBackHair final : public TouShi {
public:
    DEW_COMPONENT(TouShi, backHair)

    void EnableColl(bool isInTou) override;

private:
    Ref<Object> backHair;
};

/// A pair of wings for a character's back.
class CharaWing final : public Toys {
public:
    DEW_COMPONENT(Toys)

    CharaWing() { hitCharaTitles.insert(hitCharaTitles.begin(), _MyTitleEnum::characters_Wing); }
};

} // namespace dewdrop
