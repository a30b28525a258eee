#include "replication/net_component.hpp"

#include "replication/net_object.hpp"

namespace Roviraz {

NetComponent::NetComponent() = default;
NetComponent::~NetComponent() = default;

bool NetComponent::IsServer() const {
    return identity && identity->IsServer();
}
bool NetComponent::IsClient() const {
    return identity && identity->IsClient();
}
bool NetComponent::IsOwned() const {
    return identity && identity->IsOwned();
}
bool NetComponent::IsLocalPlayer() const {
    return identity && identity->IsLocalPlayer();
}
bool NetComponent::IsSpawned() const {
    return identity && identity->IsSpawned();
}
uint32_t NetComponent::NetId() const {
    return identity ? identity->NetId() : 0;
}
Connection* NetComponent::Owner() const {
    return identity ? identity->Owner() : nullptr;
}

} // namespace Roviraz
