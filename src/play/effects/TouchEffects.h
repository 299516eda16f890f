#pragma once

#include "foundation/audio/SoundType.h"
#include "platform/scene/Component.h"

namespace dewdrop {

class ParticleSystem;

/// Plays particles and a sound when its item, or else its button, is touched.
class DownPlayEffect final : public Component {
public:
    DEW_COMPONENT(Component, par, soundType)

    void Begin() override;

private:
    void Play() const;

    Ref<ParticleSystem> par;
    SoundType soundType = SoundType::none;
};

/// Lets particles flow and a sound loop for as long as its item is held.
class DragPlayEffect final : public Component {
public:
    DEW_COMPONENT(Component, part, playSound)

    void Begin() override;

private:
    Routine StartFlow();
    void StopFlow();

    Ref<ParticleSystem> part;
    SoundType playSound = SoundType::none;
    float playRateOverTime = 0;
    float playRateOverDistance = 0;
    RoutineHandle starting;
    int audioId = -1;
};

} // namespace dewdrop
