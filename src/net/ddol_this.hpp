#pragma once

#include "engine/core/scene_object.hpp"

namespace Roviraz {

/// Makes its object a root that outlasts scene loads.
class DdolThis final : public Component {
    void OnStart() override { Object().KeepAcrossScenes(); }
};

} // namespace Roviraz
