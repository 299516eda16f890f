#pragma once

#include "foundation/audio/SoundType.h"
#include "play/holders/Vessel.h"

namespace dewdrop {

/// A grill. It sizzles while food lies on it, and leaves that food steaming.
class BarbecueVessel final : public Vessel {
public:
    DEW_COMPONENT(Vessel, soundType)

    BarbecueVessel() { Mytitle = _MyTitleEnum::food; }

    void Begin() override;
    void Activate() override;
    void Deactivate() override { StopSizzle(); }

private:
    void Heat(Ref<Goods> item);
    void StartSizzle();
    void StopSizzle();

    SoundType soundType = SoundType::none;
    int soundId = -1;
};

} // namespace dewdrop
