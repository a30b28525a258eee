#pragma once

#include "engine/physics/layer_mask.hpp"
#include "engine/render/camera.hpp"
#include "replication/net_component.hpp"

namespace Roviraz {

/// Says in the log when the local player is ready to interact.
class InteractionManager final : public NetComponent {
public:
    /// The main camera, unless set.
    Ref<Camera> cam;
    LayerMask playerLayerMask;

private:
    void OnCreate() override {
        if (!cam) cam = Camera::Main();
    }
    void OnStartLocalPlayer() override { Log::Info("[InteractionManager] Local player ready."); }
};

} // namespace Roviraz
