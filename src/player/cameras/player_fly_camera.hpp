#pragma once

#include "engine/camera/virtual_camera.hpp"
#include "player/cameras/free_flight.hpp"

namespace Roviraz {

/// A developer's free camera. The local controller switches `virtualCamera`, and it flies while that is on.
class PlayerFlyCamera final : public Component, public Singleton<PlayerFlyCamera> {
public:
    Ref<VirtualCamera> virtualCamera;
    Ref<FreeFlight> flight;

    bool IsFlying() const { return virtualCamera->IsEnabled(); }

private:
    void OnEnable() override { ClaimInstance(); }
    void OnDisable() override { ReleaseInstance(); }
    void OnUpdate() override { flight->SetEnabled(IsFlying()); }
};

} // namespace Roviraz
