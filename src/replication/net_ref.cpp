/*
 * Holds a networked target as a net id and component index, and turns them back into a pointer
 * through the directory, whose version number tells Resolve when its cached answer may be stale.
 */
#include "replication/net_ref.hpp"

#include "replication/net_directory.hpp"

namespace Roviraz {

NetAddress::NetAddress(NetComponent* target) {
    // An unspawned target leaves the defaults in place, so the reference stays null even if the
    // target is spawned later.
    if (!target || target->NetId() == 0) return;
    directory = &target->GetWorld().Service<NetDirectory>();
    netId = target->NetId();
    componentIndex = target->ComponentIndex();
}

NetAddress::NetAddress(NetReader& reader) : directory(reader.directory), netId(reader.ReadFixed<uint32_t>()) {
    if (netId != 0) componentIndex = reader.ReadFixed<uint8_t>();
}

NetComponent* NetAddress::Resolve() const {
    if (!directory || netId == 0) return nullptr;
    // Many are read every frame, and reading the target's identity would touch two objects that lie apart.
    if (foundAt == directory->Version()) return lastFound;
    foundAt = directory->Version();
    const NetObject* object = lastFound ? lastFound->Identity() : nullptr;
    // A change that concerned other objects only keeps the cached pointer and saves the lookup.
    if (!object || !object->IsSpawned() || object->NetId() != netId) lastFound = directory->Find(netId, componentIndex);
    return lastFound;
}

void NetAddress::Write(NetWriter& writer) const {
    writer.WriteFixed(netId);
    if (netId != 0) writer.WriteFixed(componentIndex);
}

} // namespace Roviraz
