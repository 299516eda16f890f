#pragma once

#include "play/bodyparts/CharaInterfaces.h"
#include "play/holders/Vessel.h"

namespace dewdrop {

/// A rope from which characters hang by one arm. Its first two children mark how high and how low
/// their feet may be.
class Vessel_Rope final : public Vessel, public ICharaVessel_LoadScene {
public:
    DEW_COMPONENT(Vessel, duration)

    Vessel_Rope();

    void Begin() override;
    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;
    void BackBan(Ref<Goods> chara) override;
    void BackScene(Ref<Goods> chara) override;

private:
    /// Of the swing into the hanging pose.
    float duration = 0.3f;
};

} // namespace dewdrop
