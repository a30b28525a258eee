#pragma once

#include "engine/core/singleton.hpp"
#include "replication/wire.hpp"

namespace Roviraz {

class Authenticator;
class Connection;
class NetworkClient;
class NetworkServer;
class Transport;

/// A place where a new player may appear; they are used in turn.
class NetworkStartPosition final : public Component, public Registry<NetworkStartPosition> {
    void OnCreate() override { Register(); }
};

/// Starts and stops this world's session, runs it each frame, and gives each connection its player. It outlives scenes.
class NetworkManager final : public Component, public Singleton<NetworkManager> {
public:
    enum class Mode { Offline, Host, Client };

    static constexpr int ExecutionOrder = -9000;

    Ref<Transport> transport;
    /// Without one everybody is accepted.
    Ref<Authenticator> authenticator;
    std::string networkAddress = "localhost";
    const Template* playerPrefab = nullptr;
    const Template* spectatorPrefab = nullptr;
    /// Whether a connection that asks to be a spectator may; nobody may while this is unset.
    std::function<bool(Connection&)> canSpectate;
    /// Of the add-player request that was handled last.
    bool lastIsSpectator = false;

    /// A world that will hold a session calls this before its first scene, so that the scene's objects get their ids.
    static void Prepare(World& world);

    Mode GetMode() const;
    /// A host whose transport cannot listen stays offline.
    void StartHost();
    void StartClient();
    /// Ends whatever runs.
    void StopHost();
    void StopClient();
    /// Takes every client along; all get new players.
    void ServerChangeScene(std::string name);
    /// The next start position in turn, or null when the scene has none.
    SceneObject* GetStartPosition();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Receive();
    void HearOwnServer();
    void AddPlayer(Connection& connection, bool asksToSpectate);
    NetworkServer& Server() const;
    NetworkClient& Client() const;

    size_t startPositionsUsed = 0;
    /// Room for the batches of the host's talk with itself.
    NetWriter spareBatch;
};

} // namespace Roviraz
