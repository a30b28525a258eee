/*
 * Answers a component's questions about its spawn, id and owner through its identity, with false,
 * 0 or null while none is bound.
 */
#include "replication/net_component.hpp"

#include "replication/net_object.hpp"

namespace Roviraz {

NetComponent::NetComponent() = default;
NetComponent::~NetComponent() = default;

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
