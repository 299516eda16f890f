#pragma once

#include "play/holders/Vessel.h"

namespace dewdrop {

class Fairy;

/// The holder on a fairy's body. It keeps nothing: what is dropped into it, she eats.
class FairyBodyVessel final : public Vessel {
public:
    DEW_COMPONENT(Vessel)

    void Begin() override;
    bool CanInVessel(Ref<Goods> item) override;
    void HowDoInVessel(Ref<Goods> item, Vec3 dropPos) override;

private:
    Ref<Fairy> fairy;
};

} // namespace dewdrop
