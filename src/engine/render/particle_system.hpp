#pragma once

#include "engine/core/math.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/material.hpp"

#include <random>
#include <span>
#include <vector>

namespace Roviraz {

/// Sprays small pictures from its object along +z: sparks, smoke, confetti. `Play`, `Stop` and `IsPlaying` take in the
/// systems on its children, so an effect can be built of several. It draws nothing from the world's random generator.
class ParticleSystem : public Drawable {
public:
    static constexpr Kind ListKind = Kind::Particles;

    /// Each particle draws its own value between the two.
    struct Spread {
        float min = 0;
        float max = 0;
    };

    /// The picture of a particle that has no texture.
    enum class Look { Glow, Puff, Disc, Star, Square, Ring };

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        float angle = 0;
        float spin = 0;
        /// Which of `colors` it wears.
        uint32_t variant = 0;
    };

    bool playOnEnable = false;
    bool loop = false;
    /// Seconds of emission when it does not loop.
    float duration = 0;
    /// Particles a second, and particles at once when it starts.
    float rate = 0;
    int burst = 0;
    int maxParticles = 300;

    /// Particles start within this many metres, heading within this many degrees of +z; 180 is every way.
    float radius = 0;
    float coneDegrees = 25;
    Spread lifetime{0.5f, 1};
    Spread speed{1, 2};
    /// Across, in metres.
    Spread size{0.1f, 0.2f};
    /// In degrees a second.
    Spread spin{0, 0};
    /// The size at the end of a life, as a multiple of that at its start. Most of the change comes early.
    float endSize = 1;
    /// The last share of a life, in which the particle shrinks to nothing: how cartoon smoke goes.
    float shrinkShare = 0;
    /// Downward, in m/s²; negative rises.
    float gravity = 0;
    /// The rate at which speed dies away, per second.
    float drag = 0;

    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    /// When there are any, each particle is multiplied by one of them.
    std::vector<Color> colors;
    Look look = Look::Glow;
    TexturePtr texture;
    Blend blend = Blend::Alpha;
    /// Draws each particle as a streak as long as its travel in this many seconds.
    float streakSeconds = 0;
    /// Lays each particle level, like a ripple, instead of turning it to the camera.
    bool liesFlat = false;
    /// Among the systems of one effect, a higher order is drawn in front.
    int order = 0;

    void Play();
    /// Ends the emission; particles in the air live on.
    void Stop();
    void Clear();
    void Emit(int count);
    /// Whether it is emitting or has particles in the air.
    bool IsPlaying() const;
    bool IsEmitting() const { return emitting; }
    /// In world space.
    std::span<const Particle> Particles() const { return particles; }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void Begin();
    float Draw(Spread spread);
    Vec3 DrawDirection(float degrees);

    std::vector<Particle> particles;
    std::minstd_rand random;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;
};

} // namespace Roviraz
