#pragma once

#include "replication/net_component.hpp"

namespace Roviraz {

/// Gives an object, and the networked components on and under it, one identity on every peer. A spawned root gets one
/// by itself, and so does any networked component of a scene that has none above it.
///
/// A scene's networked objects are inactive until a session spawns them, and again once it ends.
class NetObject final : public Component {
public:
    static constexpr int ExecutionOrder = -10'000;

    NetObject();
    ~NetObject() override;

    uint32_t NetId() const { return netId; }
    /// Not 0 for an object that came with the scene.
    uint32_t SceneId() const { return sceneId; }
    bool IsServer() const { return isServer; }
    bool IsClient() const { return isClient; }
    bool IsOwned() const { return isOwned; }
    bool IsLocalPlayer() const { return isLocalPlayer; }
    bool IsSpawned() const { return netId != 0 && !isLeaving; }
    Connection* Owner() const;
    const std::vector<Ref<NetComponent>>& NetComponents() const { return components; }

private:
    friend class NetDirectory;
    friend class NetworkClient;
    friend class NetworkServer;
    friend class Variable;

    void OnDestroy() override;

    void Bind();
    void Gather(SceneObject& from);
    /// Hands this peer's roles (server, client, owner, local player) to the components, which keep copies.
    void ShareRoles();
    void ShareRoles(NetComponent& component) const;
    void Tell(void (NetComponent::*callback)());
    void StartServer();
    void StartClient();
    void StopClient();
    void ReportAuthority();
    /// Forgets the session. A scene's object then waits for the next one; any other is destroyed.
    void Retire(bool keepSceneObject);

    void WriteWhole(NetWriter& writer) const;
    void ReadWhole(NetReader& reader);
    void MarkDirty();
    /// Called as a component's first variable since its last change was sent changes.
    void NoteDirtyComponent(uint8_t index);
    /// Writes the components that are due; the object stays dirty while others are not.
    void WriteChanges(NetWriter& writer, double now, float leastInterval);
    void ReadChanges(NetReader& reader);
    void ForgetChanges();

    // Every message that arrives for the object reads its components, whether it is leaving and, for a command, its
    // owner; a glide reads the owner too. They lie together on the line after the component's own.
    std::vector<Ref<NetComponent>> components;
    Ref<Connection> owner;
    uint32_t netId = 0;
    uint32_t sceneId = 0;
    bool isServer = false;
    bool isClient = false;
    bool isOwned = false;
    bool isLocalPlayer = false;
    bool isStopping = false;
    bool isLeaving = false;
    bool isDirty = false;
    bool goesWithOwner = false;
    bool activeOnceSpawned = true;
    bool clientStarted = false;
    bool authorityReported = false;
    /// The indices of the components with variables to send, each once; and the room that the next frame's list takes.
    std::vector<uint8_t> dirtyComponents;
    std::vector<uint8_t> spareDirtyComponents;
};

} // namespace Roviraz
