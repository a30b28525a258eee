#pragma once

#include "engine/core/scene_object.hpp"
#include "replication/network.hpp"
#include "replication/wire.hpp"

namespace Roviraz {

class NetObject;
class RemoteCall;
class Variable;

/// A component that exists on every peer. It declares its `Synced` variables and its `Command`, `Broadcast` and
/// `Targeted` calls as members (see "replication/replicated.hpp"); their order is their id.
class NetComponent : public Component {
public:
    /// The least seconds between two updates of this component's variables. Only for values that change all the time:
    /// above 0 they may arrive later than the rest of their frame.
    float syncInterval = 0;

    NetComponent();
    ~NetComponent() override;

    /// All of these are false, null or 0 until the object is spawned.
    bool IsServer() const { return isServer; }
    bool IsClient() const { return isClient; }
    /// This peer's client owns the object.
    bool IsOwned() const { return isOwned; }
    /// The object is this peer's own player.
    bool IsLocalPlayer() const { return isLocalPlayer; }
    /// Spawned, and not yet taken off the network.
    bool IsSpawned() const;
    uint32_t NetId() const;
    /// Server only.
    Connection* Owner() const;
    bool IsOwnedBy(const Connection& connection) const { return Owner() == &connection; }
    NetObject* Identity() const { return identity; }
    uint8_t ComponentIndex() const { return componentIndex; }

    std::span<Variable* const> Variables() const { return variables; }
    std::span<RemoteCall* const> Calls() const { return calls; }

    // They start in this order and stop in the opposite one, except that the server stops before the host's client.
    // All come after `OnCreate`, `OnEnable` and the hooks of the spawn, and reach disabled components too.
    virtual void OnStartServer() {}
    virtual void OnStartClient() {}
    virtual void OnStartAuthority() {}
    virtual void OnStartLocalPlayer() {}
    virtual void OnStopLocalPlayer() {}
    virtual void OnStopAuthority() {}
    virtual void OnStopClient() {}
    virtual void OnStopServer() {}

protected:
    /// For state that travels with the spawn but is no variable.
    virtual void WriteSpawnState(NetWriter&) const {}
    virtual void ReadSpawnState(NetReader&) {}

private:
    friend class NetObject;
    friend class RemoteCall;
    friend class Variable;

    // Copies of the identity's roles, which are asked many times a frame: asking reads the component alone, where the
    // identity lies apart.
    bool isServer = false;
    bool isClient = false;
    bool isOwned = false;
    bool isLocalPlayer = false;
    NetObject* identity = nullptr;
    uint8_t componentIndex = 0;
    uint64_t dirtyVariables = 0;
    double nextSyncTime = 0;
    std::vector<Variable*> variables;
    std::vector<RemoteCall*> calls;
};

} // namespace Roviraz
