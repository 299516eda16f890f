/*
 * Steps and draws the particles of one emitter, held in a single vector. `Simulate` runs
 * `Advance`, which moves the living, drops the dead and then emits by distance, by burst and by
 * rate, all through `Spawn`. Positions are kept in the simulation's space, which is a chosen
 * object's, the world's or the emitter's own: `SpaceToWorld` picks it and `EmitterToSpace` carries
 * newborns into it. Both rates add to the same fraction, `owed`.
 */
#include "platform/particles/ParticleSystem.h"

#include "platform/render/Painter.h"

namespace dewdrop {

DEW_REGISTER(ParticleSystem)

namespace {

// The least lifetime that `Spawn` gives, as `OverLife` divides by it.
constexpr float kShortestTime = 0.01f;
constexpr float kWarmUpStep = 0.05f;
constexpr float kSwayDegreesPerSecond = 200;
/// In world units a second. Below it, drag brings a particle to a dead stop.
constexpr float kRestSpeed = 0.05f;

float Pick(Vec2 range)
{
    return Random::Range(range.x, range.y);
}

template <class T>
T OverLife(const std::vector<T>& values, const Particle& particle, T otherwise)
{
    if (values.empty())
        return otherwise;
    const size_t last = values.size() - 1;
    // With the values 1, 1, 1, 0 and 5/6 of the life gone, `place` is 2.5, halfway from the third
    // value to the last: 0.5. At full age `index` is already the last, so its neighbour is capped
    // to stay in the list.
    const float place = Clamp01(particle.age / particle.lifetime) * static_cast<float>(last);
    const auto index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, last)], place - std::floor(place));
}

} // namespace

void ParticleSystem::Play()
{
    for (const auto& system : object().GetAllInChildren<ParticleSystem>())
        system->Start();
}

void ParticleSystem::Stop()
{
    for (const auto& system : object().GetAllInChildren<ParticleSystem>())
        system->emitting = false;
}

void ParticleSystem::Clear()
{
    for (const auto& system : object().GetAllInChildren<ParticleSystem>())
        system->particles.clear();
}

void ParticleSystem::Start()
{
    // A looping system that is started again goes on undisturbed; one that plays a single pass
    // begins it anew.
    if (emitting && loop)
        return;
    emitting = true;
    warmUpDue = prewarm;
    time = 0;
    // The position goes stale while nothing is emitted. Kept, it would draw a trail from there to
    // wherever the object is now.
    lastPosition.reset();
}

void ParticleSystem::Activate()
{
    if (playOnActivate)
        Start();
}

void ParticleSystem::Deactivate()
{
    emitting = false;
    particles.clear();
}

void ParticleSystem::SimulateIn(Ref<Object> newSpace)
{
    // Taken before `space` changes, because `SpaceToWorld` reads it. Going from the old space to
    // the world and into the new one keeps living particles where they are in the world.
    const Affine oldToWorld = SpaceToWorld();
    space = newSpace;
    const Affine change = SpaceToWorld().Inverse() * oldToWorld;
    for (Particle& particle : particles) {
        particle.position = change.Apply(particle.position);
        particle.velocity = change.ApplyToVector(particle.velocity);
        particle.unit *= glm::length(change.y);
    }
}

Affine ParticleSystem::SpaceToWorld() const
{
    // A space given to `SimulateIn` wins over `worldSpace`.
    if (space)
        return space->ToWorld();
    return worldSpace ? Affine{} : object().ToWorld();
}

Affine ParticleSystem::EmitterToSpace() const
{
    return space || worldSpace ? SpaceToWorld().Inverse() * object().ToWorld() : Affine{};
}

void ParticleSystem::Simulate()
{
    if (!IsPlaying())
        return;
    // Not at the start itself: whoever starts a system may still be about to move it.
    if (std::exchange(warmUpDue, false)) {
        // Covers the longest lifetime in fixed steps: for a `lifetime.y` of 0.12 there are three,
        // at 0, 0.05 and 0.10.
        for (int step = 0; static_cast<float>(step) * kWarmUpStep < lifetime.y; ++step)
            Advance(kWarmUpStep);
    }
    Advance(DeltaTime());
}

void ParticleSystem::Advance(float seconds)
{
    // Exponential, so that the loss does not depend on how time is cut into steps: a drag of 2
    // leaves about 14% of the speed after one second, at any frame rate.
    const float speedKept = std::exp(-drag * seconds);
    // Not under gravity: a particle is slow at the top of its arc too, and stopping it there at
    // each step could hold it in the air.
    const float restSpeed =
        drag > 0 && gravity == 0 ? kRestSpeed * (inPixels ? kPixelsPerUnit : 1) : 0;
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity.y -= gravity * particle.unit * seconds;
        particle.velocity *= speedKept;
        if (glm::length(particle.velocity) < restSpeed * particle.unit)
            particle.velocity = Vec2(0);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Done before emitting, so that the places of the dead count as free under `maxParticles`.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting) {
        EmitAlongTrail();
        EmitDue(seconds);
    }
}

void ParticleSystem::EmitDue(float seconds)
{
    const float from = time;
    time += seconds;
    // Half-open, so that a moment on the border of two steps fires in just one of them. A step of
    // no length fires nothing, and leaves the burst at 0 for the next.
    const auto isDue = [&](float at) { return at >= from && at < time; };
    if (isDue(0))
        Emit(burst);
    for (const Burst& later : bursts) {
        if (isDue(later.time))
            Emit(later.count);
    }
    // At 25 a second, a step of 0.05 adds 1.25: one particle is emitted and 0.25 waits for later
    // steps.
    owed += rateOverTime * seconds;
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);

    // The end of a single pass only stops the emitting; `IsPlaying` holds until the last particle
    // is gone.
    if (time >= duration) {
        time = 0;
        emitting = loop;
    }
}

void ParticleSystem::EmitAlongTrail()
{
    const Vec2 here = object().Position();
    // The first call after a start has no earlier position, so it measures no distance.
    const Vec2 before = std::exchange(lastPosition, here).value_or(here);
    owed += rateOverDistance * Distance(before, here);
    // A far jump can owe a great many. What exceeds the cap is dropped by the floor below, not
    // carried over.
    const int count = std::min(static_cast<int>(owed), maxParticles);
    if (count <= 0)
        return;
    owed -= std::floor(owed);

    // Spreads newborns evenly from here back towards the last position. With a count of 4 they
    // start at 0, 1/4, 1/2 and 3/4 of the way.
    const Vec2 back = SpaceToWorld().Inverse().ApplyToVector(before - here);
    Affine emitter = EmitterToSpace();
    for (int i = 0; i < count; ++i) {
        Spawn(emitter);
        emitter.origin += back / static_cast<float>(count);
    }
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        Spawn(EmitterToSpace());
}

Vec2 ParticleSystem::PickBirthplace() const
{
    if (shape == EmitterShape::Box)
        return area * Vec2{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
    // A circle's area grows with the square of its radius, so the root spreads births evenly;
    // without it they would crowd the centre. `area` is the full width, hence half of `reach`
    // below.
    const float reach = shape == EmitterShape::Ring ? 1 : std::sqrt(Random::Range(0.0f, 1.0f));
    return area * Rotate({reach / 2, 0}, Random::Range(0.0f, 360.0f));
}

void ParticleSystem::Spawn(const Affine& emitter)
{
    // The one place that enforces the cap, for calls to `Emit` from outside too.
    if (std::ssize(particles) >= maxParticles)
        return;
    const Vec2 birthplace = PickBirthplace();
    // The centre has no outward direction and cannot be normalized, so a particle born there takes
    // one from the fan.
    const Vec2 heading = outward && birthplace != Vec2(0)
                             ? glm::normalize(birthplace)
                             : Rotate({1, 0}, direction + spread * Random::Range(-0.5f, 0.5f));
    particles.push_back({.position = emitter.Apply(birthplace),
                         .velocity = emitter.ApplyToVector(heading * Pick(speed)),
                         .lifetime = std::max(Pick(lifetime), kShortestTime),
                         .rotation = Pick(rotation),
                         .spin = Pick(spin),
                         .size = Pick(size),
                         .unit = glm::length(emitter.y),
                         .swayPhase = Random::Range(0.0f, 360.0f),
                         .color = startColor * Random::Pick(colors),
                         .sprite = Random::Range(0, static_cast<int>(sprites.size()))});
}

Affine ParticleSystem::PlacementOf(const Particle& particle) const
{
    // Subtracting the starting phase's sine makes the swing 0 at birth, so that no particle jumps
    // aside. One with phase 90 swings between 0 and -2 times `sway`. The stored position is left
    // as it is.
    const float swing =
        std::sin(glm::radians(particle.swayPhase + particle.age * kSwayDegreesPerSecond)) -
        std::sin(glm::radians(particle.swayPhase));
    const float scale = particle.size * particle.unit * OverLife(sizeOverLife, particle, 1.0f) *
                        (inPixels ? kPixelsPerUnit : 1);
    return Affine::From(particle.position + Vec2(swing * sway * particle.unit, 0),
                        particle.rotation, Vec2(scale));
}

std::optional<Rect> ParticleSystem::LocalBounds() const
{
    return particles.empty() ? std::optional(Rect{}) : std::nullopt;
}

void ParticleSystem::Draw(Painter& painter)
{
    painter.SetTransform(SpaceToWorld());
    painter.SetAdditive(additive);
    for (const Particle& particle : particles) {
        // `sprites` can be changed while particles live. One whose index no longer fits stays
        // alive but is not drawn.
        if (particle.sprite >= std::ssize(sprites))
            continue;
        Color tint = color * particle.color * OverLife(colorOverLife, particle, kWhite);
        tint.a *= OverLife(alphaOverLife, particle, 1.0f);
        painter.Draw(sprites[particle.sprite], tint, PlacementOf(particle));
    }
}

} // namespace dewdrop
