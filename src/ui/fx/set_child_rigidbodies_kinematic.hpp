#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

/// Freezes, or frees, every body on and under its object.
class SetChildRigidbodiesKinematic final : public Component {
public:
    SetChildRigidbodiesKinematic() { debugLogs = true; }

    bool setOnStart = true;
    bool kinematicState = true;

    void Apply();

private:
    void OnStart() override;
};

} // namespace Roviraz
