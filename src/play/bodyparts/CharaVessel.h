#pragma once

#include "play/bodyparts/CharaInterfaces.h"
#include "play/holders/Vessel.h"

namespace dewdrop {

class Character;

/// A part of a character's body that holds items. The drop rules offer it an item with
/// `CanInVessel` and hand it over with `PutInVessel`.
class CharaVessel : public Vessel {
public:
    DEW_COMPONENT(Vessel, canHitVessel, hitPoint)

    CharaVessel() { onlyInclude = true; }

    void Prepare() override;
    bool CanInVessel(Ref<Goods>) override { return false; }
    void SetVesselCanUse(bool canUse) override { canHitVessel = canUse; }

    /// The point that items are tested against.
    virtual Ref<Object> HitPointTf() { return hitPoint ? hitPoint : Ref<Object>(object()); }
    virtual void PutInVessel(Ref<Goods>) {}

    /// None on a miniature or a model.
    Ref<Character> Chara() const;

    /// Every body part of that kind in any room, nearest the viewer first.
    static std::vector<Ref<CharaVessel>> AllOfKind(_MyTitleEnum kind);
    static CharaVesselMap ByKind(const std::vector<Ref<CharaVessel>>& parts);

    /// A part that is switched off refuses everything.
    bool canHitVessel = true;

protected:
    /// The descendant of that name, kept as the hit point once it has been found.
    Ref<Object> HitPointNamed(std::string_view name);
    /// Whether the part is shown and switched on, and its hit point lies within the item's bounds.
    bool IsCoveredBy(const Goods& item);
    /// Puts on whatever the template placed under this part.
    Routine PutOnAuthoredItems();

private:
    Ref<Object> hitPoint;
};

/// The body. It takes nothing itself, but is the switch and the hit point for clothes.
class CharaBodyVessel final : public CharaVessel {
public:
    DEW_COMPONENT(CharaVessel)

    CharaBodyVessel();

    void SetVesselCanUse(bool canUse) override;
    Ref<Object> HitPointTf() override { return HitPointNamed("HitBodyPoint"); }
};

/// A model that is no character, but carries body parts that take items.
class RenModel final : public Component, public ICharaVesselPar {
public:
    DEW_COMPONENT(Component)

    const CharaVesselMap& ChildCharaVesselDic() override;
    Object& This_Tran() const override { return object(); }

private:
    CharaVesselMap parts;
};

} // namespace dewdrop
