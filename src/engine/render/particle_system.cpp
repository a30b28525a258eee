/*
 * Simulates the particles of one system and starts or stops whole effects. Play, Stop, Clear and
 * IsPlaying cover each system that GetAllInChildren finds, while Begin, Emit and OnLateUpdate
 * handle a single one. Begin books its burst in `owed`; the late update moves and ages the
 * particles, removes the expired ones, then emits what is owed. An idle system rests until Begin
 * or Emit wakes it.
 */
#include "engine/render/particle_system.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/time.hpp"

#include <bit>

namespace Roviraz {

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(Object().GetAllInChildren<ParticleSystem>(),
                               [](ParticleSystem* system) { return system->emitting || !system->particles.empty(); });
}

void ParticleSystem::Begin() {
    // A running loop carries on undisturbed; a one-shot starts its time over and owes a new burst.
    if (emitting && loop) return;
    const Vec3 place = Object().Position();
    // Mixing in the place lets effects begun in the same frame differ.
    random.seed(random() ^ std::bit_cast<uint32_t>(place.x + 3 * place.z) ^ uint32_t(Time::Frame()));
    emitting = true;
    elapsed = 0;
    SetResting(false);
    // The burst waits for the late update, by when whoever made the effect has put it in its place.
    owed = float(burst);
}

void ParticleSystem::Emit(int count) {
    if (count > 0) SetResting(false);
    // Whatever exceeds `maxParticles` is dropped, not owed for later.
    for (int i = 0; i < count && int(particles.size()) < maxParticles; ++i) {
        Particle& particle = particles.emplace_back();
        // The cube root fills the ball evenly: half the radius holds an eighth of the particles.
        particle.position = Object().Position() + DrawDirection(180) * radius * std::cbrt(Draw({0, 1}));
        particle.velocity = Object().TransformDirection(DrawDirection(coneDegrees)) * Draw(speed);
        particle.lifetime = std::max(Draw(lifetime), 0.001f);
        particle.size = Draw(size);
        particle.angle = spin.min != 0 || spin.max != 0 ? Draw({0, 360}) : 0;
        particle.spin = Draw(spin);
        particle.variant = uint32_t(random() >> 8);
    }
}

float ParticleSystem::Draw(Spread spread) {
    return Lerp(spread.min, spread.max, float(random()) / float(random.max()));
}

Vec3 ParticleSystem::DrawDirection(float degrees) {
    // Drawing the cosine evenly spreads directions evenly over the cone; at 180 degrees it runs
    // from -1 to 1.
    const float ahead = Draw({std::cos(degrees * DegToRad), 1}), around = Draw({0, Tau});
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.f, 1 - ahead * ahead)), ahead};
}

void ParticleSystem::OnEnable() {
    Enlist(ListKind);
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Delist();
    emitting = false;
    particles.clear();
}

void ParticleSystem::OnLateUpdate() {
    // With nothing to emit and nothing in the air it has nothing to do until it starts again.
    if (!emitting && particles.empty()) return SetResting(true);
    // The exponential makes drag alone slow particles equally at any frame rate.
    const float delta = Time::Delta(), kept = std::exp(-drag * delta);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept + Axis::Down * (gravity * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting) return;

    // A one-shot counts only the time it has left: with duration 1, elapsed 0.95 and delta 0.1, it
    // adds 0.05 seconds of `rate`.
    owed += rate * (loop ? delta : Clamp(duration - elapsed, 0, delta));
    Emit(int(owed));
    // The fraction carries over, so a rate of 25 at 0.02 seconds a frame emits every second frame.
    owed -= std::floor(owed);
    elapsed += delta;
    emitting = loop || elapsed < duration;
}

} // namespace Roviraz
