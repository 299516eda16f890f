#pragma once

#include "play/bodyparts/CharaVessel.h"

namespace dewdrop {

/// The back, which wears one pair of wings by their child "Point".
class CharaWingVessel final : public CharaVessel {
public:
    DEW_COMPONENT(CharaVessel)

    CharaWingVessel();

    void Begin() override { StartRoutine(PutOnAuthoredItems()); }
    bool CanInVessel(Ref<Goods> item) override { return IsCoveredBy(*item); }
    void PutInVessel(Ref<Goods> item) override;
};

} // namespace dewdrop
