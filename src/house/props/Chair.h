#pragma once

#include "play/bodyparts/CharaInterfaces.h"
#include "play/holders/Vessel.h"

namespace dewdrop {

/// A seat for one item. A character sits on it with its legs bent, and keeps it: pushed off, it
/// would stand where it sat, hidden behind whatever took its place. A thing on the seat still
/// makes way, and drops to the floor in front.
class Chair : public Vessel {
public:
    DEW_COMPONENT(Vessel)

    Chair();

    void Begin() override;
    bool CanInVessel(Ref<Goods> item) override;
    void OutGoodsMove(Ref<Goods> pushed) override;
    virtual void CharacterSitDown(Ref<Goods> inGoods, bool isSitDown);
};

/// A seat that is straddled: the rider's far leg is hidden behind it.
class Chair_RideHorse final : public Chair, public ICharaVessel_LoadScene {
public:
    DEW_COMPONENT(Chair, hideLegName)

    void Begin() override;
    void BackBan(Ref<Goods> chara) override { ShowLeg(chara, true); }
    void BackScene(Ref<Goods> chara) override { ShowLeg(chara, false); }

private:
    void ShowLeg(Ref<Goods> rider, bool shown) const;

    std::string hideLegName = "LLeg";
};

} // namespace dewdrop
