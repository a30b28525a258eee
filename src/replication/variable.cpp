/*
 * Enrols a variable in its component and, when it changes, marks it in the component's dirty mask
 * and tells the identity. Changes made without authority are not marked.
 */
#include "replication/variable.hpp"

#include <stdexcept>

#include "replication/net_object.hpp"

namespace Roviraz {

Variable::Variable(NetComponent* component, WrittenBy writer)
    : owner(*component), index(static_cast<uint8_t>(component->variables.size())), writtenBy(writer) {
    // The check comes before the variable is enrolled, so the list never passes 64 and the
    // narrowing to a byte cannot wrap.
    if (index >= 64) throw std::length_error("A component's dirty mask has room for 64 variables.");
    owner.variables.push_back(this);
}

bool Variable::HasAuthority() const {
    return owner.IsServer() || (writtenBy == WrittenBy::Owner && owner.IsOwned());
}

void Variable::MarkDirty() {
    if (!HasAuthority()) return;
    // Tested before the bit is set: the identity needs the component noted only when its mask
    // leaves zero.
    if (owner.dirtyVariables == 0) owner.identity->NoteDirtyComponent(owner.componentIndex);
    owner.dirtyVariables |= uint64_t{1} << index;
    owner.identity->MarkDirty();
}

} // namespace Roviraz
