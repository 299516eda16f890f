#pragma once

#include "foundation/audio/SoundType.h"
#include "play/holders/ConveyorVessel.h"

namespace dewdrop {

class Animator;
class ParticleSystem;

/// A belt whose last point is its first, so that whatever is on it goes round and round.
class ConveyorLoop final : public ConveyorVessel {
public:
    DEW_COMPONENT(ConveyorVessel)

    void Begin() override;
    /// Takes along what has come onto the belt without being dropped there, such as a new dish.
    void Tick() override;
    void StepMoved(Ref<Goods> item, int index) override;
};

/// Answers an item's arrival in the holder beside it with a sound, a movement and particles.
class ArrivalCue final : public Component {
public:
    DEW_COMPONENT(Component, soundType, animator, particles)

    void Begin() override;

private:
    SoundType soundType = SoundType::none;
    Ref<Animator> animator;
    Ref<ParticleSystem> particles;
};

} // namespace dewdrop
