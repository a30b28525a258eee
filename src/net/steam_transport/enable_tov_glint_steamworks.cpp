/*
 * Waits, frame by frame, for Steam to be initialized, then switches the session from KCP to the
 * Steam transport, once. Until then, or if Steam never starts, the transports stay as they were.
 */
#include "net/steam_transport/enable_tov_glint_steamworks.hpp"

#include "net/replay/recorder_transport.hpp"
#include "net/steam_transport/tov_glint_steamworks.hpp"
#include "platform/lobby/steam_client.hpp"
#include "replication/network_manager.hpp"
#include "replication/transports/kcp_transport.hpp"

namespace Roviraz {

void EnableTovGlintSteamworks::OnCreate() {
    tovGlintSteamworks = Object().Get<TovGlintSteamworks>();
    networkManager = Object().GetInParent<NetworkManager>();
    if (networkManager) kcpTransport = networkManager->Object().Get<KcpTransport>();
}

void EnableTovGlintSteamworks::OnUpdate() {
    if (isInit || !tovGlintSteamworks || !networkManager || !SteamClient::Current().IsInitialized()) return;
    tovGlintSteamworks->SetEnabled(true);
    if (kcpTransport) kcpTransport->SetEnabled(false);
    // With a recorder beside the manager, Steam goes behind it and the manager's own transport is
    // left alone, so the recorder still sees the traffic.
    if (auto* recorder = networkManager->Object().Get<RecorderTransport>())
        recorder->inner = tovGlintSteamworks;
    else
        networkManager->transport = tovGlintSteamworks;
    isInit = true;
}

} // namespace Roviraz
