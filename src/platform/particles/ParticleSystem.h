#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <optional>
#include <vector>

namespace dewdrop {

/// Where particles are born: all over a shape of the emitter's `area`, or on the rim of one.
DEW_ENUM(EmitterShape, Ellipse, Ring, Box)

/// Lengths are those of the space that the system simulates in.
struct Particle {
    Vec2 position{0};
    Vec2 velocity{0};
    float age = 0;
    float lifetime = 1;
    float rotation = 0;
    float spin = 0;
    float size = 1;
    float unit = 1; ///< How long one of the emitter's units was at its birth.
    float swayPhase = 0;
    Color color;
    int sprite = 0;
};

/// Throws out small pictures. A `Vec2` setting is the range from which each particle picks its
/// value; a list "over life" holds values at even steps from birth to death.
class ParticleSystem final : public Renderer {
public:
    struct Burst {
        float time = 0;
        int count = 0;
        DEW_RECORD(time, count)
    };

    DEW_COMPONENT(Renderer, sprites, additive, inPixels, worldSpace, playOnActivate, loop, prewarm,
                  duration, maxParticles, burst, bursts, rateOverTime, rateOverDistance, shape,
                  area, direction, spread, outward, lifetime, speed, size, rotation, spin,
                  startColor, colors, gravity, drag, sway, sizeOverLife, alphaOverLife,
                  colorOverLife)

    // These three reach the systems below this one too.

    /// Starts from the beginning, unless it is looping already. Living particles stay.
    void Play();
    /// Emits no more; living particles end in their own time.
    void Stop();
    void Clear();

    bool IsEmitting() const { return emitting; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    void Emit(int count);
    /// The living particles, which may be changed.
    std::vector<Particle>& Particles() { return particles; }
    /// From now on particles move with that object, and their positions are local to it.
    void SimulateIn(Ref<Object> newSpace);
    /// Takes a particle's position to the world.
    Affine SpaceToWorld() const;

    void Activate() override;
    void Deactivate() override;
    void Simulate() override;
    void Draw(Painter& painter) override;
    std::optional<Rect> LocalBounds() const override;

    std::vector<Sprite> sprites; ///< Each particle picks one.
    bool additive = false;
    bool inPixels = false;   ///< For UI, whose unit is the pixel.
    bool worldSpace = false; ///< Particles stay behind when the object moves.

    bool playOnActivate = true;
    bool loop = false;
    bool prewarm = false; ///< Starts as if it had been running for a while.
    float duration = 1;
    int maxParticles = 200;
    int burst = 0; ///< Emitted at the start of each pass.
    std::vector<Burst> bursts;
    float rateOverTime = 0;
    float rateOverDistance = 0; ///< For each world unit that the object moves.

    EmitterShape shape = EmitterShape::Ellipse;
    Vec2 area{0};         ///< The shape's width and height.
    float direction = 90; ///< In degrees; 90 is up.
    float spread = 360;   ///< The whole width of the fan around `direction`.
    bool outward = false; ///< Flies away from the shape's centre instead.

    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{1}; ///< Times the sprite's own.
    Vec2 rotation{0};
    Vec2 spin{0};
    Color startColor;
    std::vector<Color> colors; ///< Each particle picks one, which tints `startColor`.

    float gravity = 0; ///< Downwards.
    float drag = 0;    ///< The rate at which speed dies away.
    float sway = 0;    ///< How far a particle drifts from side to side.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 1, 0};
    std::vector<Color> colorOverLife;

private:
    Affine EmitterToSpace() const;
    void Start();
    void Advance(float seconds);
    void EmitDue(float seconds);
    void EmitAlongTrail();
    void Spawn(const Affine& emitter);
    Vec2 PickBirthplace() const;
    /// Takes a particle's sprite to its place in the simulation's space.
    Affine PlacementOf(const Particle& particle) const;

    std::vector<Particle> particles;
    Ref<Object> space;
    bool emitting = false;
    bool warmUpDue = false;
    float time = 0;
    float owed = 0; ///< The fraction of a particle that the rates have built up.
    std::optional<Vec2> lastPosition;
};

} // namespace dewdrop
