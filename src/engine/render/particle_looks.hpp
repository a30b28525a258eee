#pragma once

#include "engine/render/particle_system.hpp"

namespace Roviraz {

/// One texture with the picture of each `ParticleSystem::Look`, and the soft spot that grounds a body.
const TexturePtr& ParticleLooks();
Rect ParticleLookUv(ParticleSystem::Look look);
Rect ContactShadowUv();

} // namespace Roviraz
