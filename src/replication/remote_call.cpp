#include "replication/remote_call.hpp"

#include "replication/network_client.hpp"
#include "replication/network_server.hpp"

namespace Roviraz {

RemoteCall::RemoteCall(NetComponent* component, const char* callName, Kind callKind, Channel callChannel)
    : kind(callKind), name(callName), owner(*component), index(static_cast<uint8_t>(component->calls.size())),
      channel(callChannel) {
    owner.calls.push_back(this);
}

void RemoteCall::SendToServer(const NetWriter& message) const {
    if (!owner.IsSpawned()) return;
    if (kind == Kind::OwnerCommand && !owner.IsOwned())
        return Log::Warning("Command {} of {} called on '{}' without owning it.", name, owner.ClassName(),
                            owner.Object().name);
    owner.GetWorld().Service<NetworkClient>().Send(message, channel);
}

void RemoteCall::SendToClients(const NetWriter& message, To audience) const {
    if (!CanSendFromServer()) return;
    const Connection* skipped = audience == To::AllButOwner ? owner.Owner() : nullptr;
    owner.GetWorld().Service<NetworkServer>().SendToReady(message, channel, skipped);
}

void RemoteCall::SendToClient(const NetWriter& message, Connection* target) const {
    if (target && CanSendFromServer()) owner.GetWorld().Service<NetworkServer>().Send(*target, message, channel);
}

bool RemoteCall::SendToClientsButHost(const NetWriter& message, To audience) const {
    if (!CanSendFromServer()) return false;
    World& world = owner.GetWorld();
    auto& server = world.Service<NetworkServer>();
    const Connection* skipped = audience == To::AllButOwner ? owner.Owner() : nullptr;
    // The host's own client hears a call only once it is in the scene.
    const bool hostHears =
        !message.Failed() && server.WouldQueueLocal(skipped) && world.Service<NetworkClient>().IsReady();
    server.SendToReady(message, channel, skipped, hostHears ? server.LocalConnection() : nullptr);
    return hostHears;
}

bool RemoteCall::CanSendFromServer() const {
    if (owner.IsSpawned() && !owner.IsServer())
        Log::Warning("RPC {} of {} sent from a client.", index, owner.ClassName());
    return owner.IsSpawned() && owner.IsServer();
}

NetWriter& RemoteCall::BeginMessage() const {
    // Every message is copied where it goes before the next call is made, so one room serves them all, and a call
    // costs no allocation once it has grown to the longest.
    thread_local NetWriter message;
    message.Clear();
    message.Write(CallHeader::Id, CallHeader{owner.NetId(), owner.ComponentIndex(), index});
    return message;
}

} // namespace Roviraz
