#pragma once

#include "engine/core/component.hpp"

namespace Roviraz {

class KcpTransport;
class NetworkManager;
class TovGlintSteamworks;

/// Moves the network manager above it from the reliable-UDP transport to the lobby service's, once that service is on.
class EnableTovGlintSteamworks final : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<TovGlintSteamworks> tovGlintSteamworks;
    Ref<NetworkManager> networkManager;
    Ref<KcpTransport> kcpTransport;
    bool isInit = false;
};

} // namespace Roviraz
