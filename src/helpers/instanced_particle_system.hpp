#pragma once

#include <optional>

#include "engine/core/scene_object.hpp"

namespace Roviraz {
class ParticleSystem;
}

namespace Roviraz::Tovrin {

/// A particle effect that removes itself when it is done.
class InstancedParticleSystem final : public Component {
public:
    /// Seconds of emission, and then until it goes. With no lifetime it goes as soon as `vfx` has played out.
    float lifetime = 0;
    float destroyDelay = 0;
    Ref<ParticleSystem> vfx;

    /// `effect` has this component on its root.
    static InstancedParticleSystem* Create(const Template& effect, Vec3 position, std::optional<Quat> rotation = {},
                                           SceneObject* parent = nullptr);

    void OnUpdate() override;

private:
    float timer = 0;
    float destroyTimer = 0;
};

} // namespace Roviraz::Tovrin

namespace Roviraz {
using Tovrin::InstancedParticleSystem;
}
