#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace Roviraz {

/// Puts away what it would stand over for as long as its object shows, and brings back what showed before: two cards
/// that share the middle of the screen never lie one across the other.
class CoversWhileShown final : public Component {
public:
    std::vector<Ref<SceneObject>> covered;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<SceneObject>> putAway;
};

} // namespace Roviraz
