/*
 * Effects end in one of two ways: without a lifetime they wait for the particles to finish,
 * otherwise two timers run one after the other.
 */
#include "helpers/instanced_particle_system.hpp"

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"

namespace Roviraz::Tovrin {

InstancedParticleSystem* InstancedParticleSystem::Create(const Template& effect, Vec3 position,
                                                         std::optional<Quat> rotation, SceneObject* parent) {
    // No rotation given means the default one.
    const Pose pose{position, rotation.value_or(Quat())};
    return World::Current().Instantiate(effect, pose, parent).Get<InstancedParticleSystem>();
}

void InstancedParticleSystem::OnUpdate() {
    if (lifetime <= 0.01f) {
        if (!vfx || !vfx->IsPlaying()) Object().Destroy();
        return;
    }
    timer += Time::Delta();
    // With a lifetime of 2 and a delay of 1, emission stops after about 2 seconds and the object
    // goes after about 3, leaving the last particles time to fade.
    if (timer <= lifetime) return;
    if (vfx) vfx->Stop();
    destroyTimer += Time::Delta();
    if (destroyTimer > destroyDelay) Object().Destroy();
}

} // namespace Roviraz::Tovrin
