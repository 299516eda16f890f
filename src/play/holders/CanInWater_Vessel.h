#pragma once

#include "play/bodyparts/CharaInterfaces.h"
#include "play/holders/Vessel.h"

namespace dewdrop {

/// A holder that is part of a floating item, such as a boat. Whatever rides in it is wet below the
/// same water line as the item itself.
class CanInWater_Vessel final : public Vessel, public ICharaVessel_LoadScene {
public:
    DEW_COMPONENT(Vessel)

    void Begin() override;
    void BackBan(Ref<Goods> chara) override;
    void BackScene(Ref<Goods> chara) override { ShareWaterLook(chara); }

private:
    void ShareWaterLook(Ref<Goods> rider) const;

    Ref<Goods> parentGoods;
};

} // namespace dewdrop
