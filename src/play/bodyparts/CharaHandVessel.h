#pragma once

#include "platform/tween/Tween.h"
#include "play/bodyparts/CharaVessel.h"

namespace dewdrop {

/// An arm, named "LArm" or "RArm" for its side of the screen, whose hand holds one item.
class CharaHandVessel final : public CharaVessel {
public:
    DEW_COMPONENT(CharaVessel, canHold, isHang)

    CharaHandVessel();

    void Begin() override;
    bool CanInVessel(Ref<Goods> item) override { return !isHang && IsCoveredBy(*item); }
    /// The item goes to whichever of the two hands is nearer. This one, when it is at rest, turns
    /// as that one does.
    void PutInVessel(Ref<Goods> item) override;
    Ref<Goods> PutInSth(Ref<Goods> item) override;
    /// What a hand holds cannot be taken while the hand is switched off.
    void SetVesselCanUse(bool canUse) override;
    Ref<Object> HitPointTf() override { return HitPointNamed("HitArmPoint"); }

    /// Puts an item into this very hand. A large one is scaled to `inHandScale`.
    void InVessel(Ref<Goods> item, float inHandScale, bool isInit);

    /// This hand or its twin, which also wins a tie.
    Ref<CharaHandVessel> NearerHand(Vec2 point);
    /// Tilts a resting arm towards an item that is carried over it.
    void Reach();
    /// Lets a free arm that is turned from rest, all or part of the way, hang again.
    void StopReaching();
    /// Lowers the arm as far as what it holds allows, unless it hangs on.
    void Relax(float seconds);
    /// Turns the arm to a local angle, in place of any turn that it was making.
    Tween TurnArm(float degrees, float seconds);
    /// It neither holds anything nor hangs on.
    bool IsFree() const { return !isHold && !isHang; }

    /// The parent of the held item.
    Ref<Object> HandStuffParent();

    /// It reaches for things.
    bool canHold = true;
    bool isHold = false;
    /// It hangs on to a rope, and takes nothing.
    bool isHang = true;

private:
    void InVesselAt(Ref<Goods>, Vec3) override {}

    /// -1 for the left arm and 1 for the right.
    float Side() const;
    float HoldAngle() const;
    bool IsAtRest() const;
    void LetGo(Ref<Goods> pushed);
    void GripByHandPoint(Goods& item, const Object& handPoint, float seconds);
    void GripByOrigin(Goods& item, float inHandScale, float seconds);

    Ref<Object> handStuffParent;
    Tween handStuffParent_ScaleTween;
    Tween armTween;
    /// Where `armTween` turns the arm to.
    float armTarget = 0;
};

} // namespace dewdrop
