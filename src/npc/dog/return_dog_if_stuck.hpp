#pragma once

#include "engine/core/scene_object.hpp"

namespace Roviraz {

class BoxCollider;

/// On the host: a police dog that the gate has shut in the jet bridge goes back to its kennel, since no command could
/// bring it out again before the match ends. It keeps its handler.
class ReturnDogIfStuck final : public Component {
public:
    /// The jet bridge.
    Ref<BoxCollider> teleportZone;

private:
    void OnPhysicsStep() override;
};

} // namespace Roviraz
