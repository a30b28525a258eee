#include "replication/remote_call.hpp"

#include "replication/network_client.hpp"
#include "replication/network_server.hpp"

namespace Roviraz {

RemoteCall::RemoteCall(NetComponent* component, Kind callKind, Channel callChannel)
    : kind(callKind), owner(*component), index(static_cast<uint8_t>(component->calls.size())), channel(callChannel) {
    owner.calls.push_back(this);
}

void RemoteCall::SendToServer(const NetWriter& arguments) const {
    if (!owner.IsSpawned()) return;
    if (kind == Kind::OwnerCommand && !owner.IsOwned())
        return Log::Warning("Command {} of {} called on '{}' without owning it.", index, owner.ClassName(),
                            owner.Object().name);
    owner.GetWorld().Service<NetworkClient>().Send(Address(arguments), channel);
}

void RemoteCall::SendToClients(const NetWriter& arguments, To audience) const {
    if (!CanSendFromServer()) return;
    const Connection* skipped = audience == To::AllButOwner ? owner.Owner() : nullptr;
    owner.GetWorld().Service<NetworkServer>().SendToReady(Address(arguments), channel, skipped);
}

void RemoteCall::SendToClient(const NetWriter& arguments, Connection* target) const {
    if (target && CanSendFromServer())
        owner.GetWorld().Service<NetworkServer>().Send(*target, Address(arguments), channel);
}

bool RemoteCall::CanSendFromServer() const {
    if (owner.IsSpawned() && !owner.IsServer())
        Log::Warning("RPC {} of {} sent from a client.", index, owner.ClassName());
    return owner.IsSpawned() && owner.IsServer();
}

NetWriter RemoteCall::Address(const NetWriter& arguments) const {
    // The header's few bytes and the arguments in one allocation, where the header alone grew it several times.
    constexpr size_t LongestHeader = 16;
    NetWriter message;
    message.Reserve(LongestHeader + arguments.Size());
    message.Write(CallHeader::Id, CallHeader{owner.NetId(), owner.ComponentIndex(), index});
    message.WriteBytes(arguments.Bytes());
    if (arguments.Failed()) message.Fail();
    return message;
}

} // namespace Roviraz
