/*
 * Arms itself after a delay on each activation, then moves particles a little each frame until the
 * system has none.
 */
#include "foundation/display/ParMove.h"

#include "foundation/tools/RoutineUtils.h"
#include "platform/particles/ParticleSystem.h"

namespace dewdrop {

DEW_REGISTER(ParMove)

void ParMove::SetTarget(ObjectOf newTarget)
{
    target = newTarget;
    Get<ParticleSystem>()->SimulateIn(target);
}

void ParMove::Activate()
{
    RoutineUtils::ThisDelayCall(this, delayTime, [this] { ParCanMove = true; });
    if (const auto system = Get<ParticleSystem>(); system && !system->IsPlaying())
        system->Play();
}

void ParMove::Tick()
{
    const auto system = Get<ParticleSystem>();
    if (!ParCanMove || !target || !system)
        return;
    if (system->Particles().empty())
        return SetActive(false);

    // Particle positions are in the system's own space, so the target's world position is
    // converted to match.
    const Vec2 goal = system->SpaceToWorld().Inverse().Apply(Vec2(target->Position()));
    for (Particle& particle : system->Particles()) {
        // At speed 5, a frame of 0.02 s covers a tenth of the remaining distance.
        if (particle.velocity.x == 0)
            particle.position = Lerp(particle.position, goal, Clamp01(speed * DeltaTime()));
    }
}

} // namespace dewdrop
