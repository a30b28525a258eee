/*
 * Prepares a world's networking and describes the two sessions it can start, one plain and one
 * with lobbies on top. AddStartUp stores the network and the choice of lobbies in the world, then
 * leaves both templates with the initializer. When a session is built from either, AddTransport
 * reads the settings and the stored network to pick what the manager talks through.
 */
#include "content/templates/start_up.hpp"

#include "net/ddol_this.hpp"
#include "net/developer/developer_gate.hpp"
#include "net/lobbies/steam_create_lobby_for_server.hpp"
#include "net/lobbies/steam_join_friends_through_overlay.hpp"
#include "net/networking_initializer.hpp"
#include "net/replay/recorder_transport.hpp"
#include "net/replay/replay_transport.hpp"
#include "net/steam_transport/enable_tov_glint_steamworks.hpp"
#include "net/steam_transport/tov_glint_steamworks.hpp"
#include "net/version_authenticator.hpp"
#include "platform/lobby/steam_client.hpp"
#include "platform/settings.hpp"
#include "replication/network_manager.hpp"
#include "replication/transports/kcp_transport.hpp"

namespace Roviraz {
namespace {

// Carries the network from AddStartUp to AddTransport, since a template's build function is handed
// nothing but the root.
struct SessionNetwork {
    std::shared_ptr<Wire::Network> network;
};

/// Reliable UDP, unless the settings ask for a recording or its replay.
Transport& AddTransport(SceneObject& root) {
    const Settings& settings = PerWorld<Settings>();
    // Replay is tested first and wins over recording. Both use the same file, so with both set it
    // is read and not written.
    if (settings.replay) {
        auto& replay = root.Add<ReplayTransport>();
        replay.ReplayFilePath = settings.replayFile;
        return replay;
    }
    auto& kcp = root.Add<KcpTransport>();
    kcp.network = PerWorld<SessionNetwork>().network;
    if (!settings.record) return kcp;

    // The recorder wraps the UDP transport and is returned in its place, or the manager's traffic
    // would go round it.
    auto& recorder = root.Add<RecorderTransport>();
    recorder.inner = kcp;
    recorder.ReplayFilePath = settings.replayFile;
    recorder.isRecording = true;
    return recorder;
}

void BuildSession(SceneObject& root) {
    auto& manager = root.Add<NetworkManager>();
    manager.transport = AddTransport(root);
    manager.authenticator = root.Add<VersionAuthenticator>();
    manager.playerPrefab = root.GetWorld().catalog.FindTemplate("Player");
    manager.spectatorPrefab = root.GetWorld().catalog.FindTemplate("Spectator");
    manager.canSpectate = MaySpectate;
    root.Add<VersionAuthFailedNotifier>();
    root.Add<DdolThis>();
}

void BuildSessionWithLobbies(SceneObject& root) {
    BuildSession(root);
    SceneObject& lobbies = root.AddChild("Lobbies");
    lobbies.Add<SteamCreateLobbyForServer>();
    lobbies.Add<SteamJoinFriendsThroughOverlay>();
    lobbies.Add<EnableTovGlintSteamworks>();

    auto& transport = lobbies.Add<TovGlintSteamworks>();
    // Added switched off: BuildSession has already given the manager its transport.
    transport.SetEnabled(false);
    transport.whitelistEnabled = false;
    transport.traceLogs = transport.warningLogs = transport.errorLogs = true;
}

} // namespace

void AddStartUp(World& world, std::shared_ptr<Wire::Network> network) {
    // Static, because the initializer keeps their addresses after this function returns.
    static const Template kcpSession("KCP Network", BuildSession);
    static const Template steamSession("Steam Network", BuildSessionWithLobbies);

    world.Build([&] {
        world.Service<SessionNetwork>().network = network;
        // In a replay the test stops at its first half, so the lobby service is not even started.
        const bool hasLobbies = !world.Service<Settings>().replay && world.Service<SteamClient>().Init(network);
        auto& initializer = world.Create("Networking").Add<NetworkingInitializer>();
        initializer.kcpPrefab = &kcpSession;
        initializer.steamPrefab = &steamSession;
        initializer.useSteamInEditor = hasLobbies;
    });
}

} // namespace Roviraz
