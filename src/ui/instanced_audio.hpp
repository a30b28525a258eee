#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class Template;

/// On a template with an `AudioSource`: one sound at one place, which clears itself away afterwards.
class InstancedAudio final : public Component {
public:
    static SceneObject& Create(const Template& sound, Vec3 position, float volume);
};

} // namespace Roviraz
