/*
 * Starts and stops the world's session and drives both of its ends from the frame's phases:
 * receiving, hearing the own server once more before destruction, and sending. On the host no
 * transport lies between server and client, so batches are taken from one link and handed to the
 * other here. The ends' events are wired up in OnCreate: a new connection goes to the
 * authenticator, or straight to Accept without one, and a request for a player ends in AddPlayer.
 */
#include "replication/network_manager.hpp"

#include "replication/authenticator.hpp"
#include "replication/network_client.hpp"
#include "replication/network_server.hpp"

namespace Roviraz {

void NetworkManager::Prepare(World& world) {
    world.Service<NetworkServer>();
    world.Service<NetworkClient>();
}

NetworkManager::Mode NetworkManager::GetMode() const {
    return Server().IsActive() ? Mode::Host : Client().IsActive() ? Mode::Client : Mode::Offline;
}

void NetworkManager::StartHost() {
    if (GetMode() != Mode::Offline) return Log::Warning("A session is running already.");
    startPositionsUsed = 0;
    if (!Server().Start(transport)) return Log::Warning("The host could not start.");
    if (authenticator) {
        // The authenticator must be started before the local connections are made, because the
        // client's ConnectLocal raises onConnected at once and that calls OnClientAuthenticate.
        authenticator->OnStartServer();
        authenticator->OnStartClient();
    }
    Server().ConnectLocal();
    Client().ConnectLocal();
}

void NetworkManager::StartClient() {
    if (GetMode() != Mode::Offline) return Log::Warning("A session is running already.");
    if (!transport) return Log::Warning("There is no transport to connect through.");
    if (authenticator) authenticator->OnStartClient();
    Client().Connect(*transport, networkAddress);
}

void NetworkManager::StopHost() {
    if (Server().IsActive()) {
        Server().Stop();
        if (authenticator) authenticator->OnStopServer();
    }
    // Disconnect raises onDisconnected, whose handler calls StopHost again. That inner call finds
    // the server stopped and the client offline, so it ends there.
    Client().Disconnect();
}

void NetworkManager::StopClient() {
    StopHost();
}

void NetworkManager::ServerChangeScene(std::string name) {
    if (RequireServer()) GetWorld().LoadScene(std::move(name));
}

SceneObject* NetworkManager::GetStartPosition() {
    const auto positions = NetworkStartPosition::Instances().ToVector();
    // With three positions and a count of 4 this picks index 1, and the next call index 2. The
    // test for an empty list also keeps the remainder from dividing by zero.
    return positions.empty() ? nullptr : &positions[startPositionsUsed++ % positions.size()]->Object();
}

void NetworkManager::OnCreate() {
    if (!ClaimInstanceOrDestroy()) return;
    Object().KeepAcrossScenes();

    Server().onConnected.Subscribe(this, [this](Connection& connection) {
        if (authenticator)
            authenticator->OnServerAuthenticate(connection);
        else
            Server().Accept(connection);
    });
    Server().onPlayerRequested.Subscribe(this, &NetworkManager::AddPlayer);
    Client().onConnected.Subscribe(this, [this] {
        if (authenticator)
            authenticator->OnClientAuthenticate();
        else
            Client().Accept();
    });
    Client().onDisconnected.Subscribe(this, [this] {
        if (authenticator) authenticator->OnStopClient();
        // A host does not outlive its own client.
        StopHost();
    });

    World& owner = GetWorld();
    owner.Phase(FramePhase::NetworkReceive).Subscribe(this, &NetworkManager::Receive);
    owner.Phase(FramePhase::BeforeDestruction).Subscribe(this, &NetworkManager::HearOwnServer);
    owner.Phase(FramePhase::NetworkSend).Subscribe(this, [this] {
        Server().Flush();
        if (!Server().IsActive()) Client().Flush();
    });
}

void NetworkManager::OnDestroy() {
    // A duplicate that failed to claim the instance is destroyed too, and must not end the session
    // of the manager that holds it.
    if (Instance() == this) StopHost();
}

void NetworkManager::Receive() {
    Server().Poll();
    Client().Poll();
    // Polling may have closed the host's connection to itself, and a host does not go on without
    // it.
    if (Server().IsActive() && !Server().LocalConnection()) StopHost();
    // A second round lets the host's own handshake end in the frame after its start.
    for (int round = 0; round < (Client().IsReady() ? 1 : 2); ++round) {
        NetWriter batch = std::exchange(spareBatch, {});
        if (Client().TakeLocalBatch(batch)) Server().ReceiveLocal(batch.Bytes());
        spareBatch = std::move(batch);
        HearOwnServer();
    }
    Server().FlushUnreliable();
}

void NetworkManager::HearOwnServer() {
    // What the host's client does on hearing may make the server say more; a few rounds settle that.
    // The batch's room is kept from one frame to the next; one heard inside another's handling has room of its own.
    NetWriter batch = std::exchange(spareBatch, {});
    // The round is tested before the batch is taken, so after eight rounds a further batch stays
    // queued for the next call instead of being taken and lost.
    for (int round = 0; round < 8 && Server().TakeLocalBatch(batch); ++round) Client().ReceiveLocal(batch.Bytes());
    spareBatch = std::move(batch);
}

void NetworkManager::AddPlayer(Connection& connection, bool asksToSpectate) {
    // A request to spectate that is not granted falls back to an ordinary player.
    lastIsSpectator = asksToSpectate && spectatorPrefab && canSpectate && canSpectate(connection);
    const Template* source = lastIsSpectator ? spectatorPrefab : playerPrefab;
    if (!source) return;
    const SceneObject* start = lastIsSpectator ? nullptr : GetStartPosition();
    SceneObject& player = GetWorld().Instantiate(*source, start ? std::optional(start->WorldPose()) : std::nullopt);
    player.name = fmt::format("{0} [connId={1}]", source->name, connection.connectionId);
    if (!connection.IsLocal()) Log::Info("{} has joined.", player.name);
    Server().SpawnPlayer(player, connection);
}

NetworkServer& NetworkManager::Server() const {
    return GetWorld().Service<NetworkServer>();
}
NetworkClient& NetworkManager::Client() const {
    return GetWorld().Service<NetworkClient>();
}

} // namespace Roviraz
