#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace Roviraz {

/// Shows its objects from the start of a match until the return to the lobby, on every peer: a match clock that stands
/// at 0:00 in the lobby only tells a newcomer that time is up.
class ShownDuringMatch final : public Component {
public:
    std::vector<Ref<SceneObject>> objects;

private:
    void OnUpdate() override;
};

} // namespace Roviraz
