#pragma once

#include "replication/net_component.hpp"

namespace Roviraz {

enum class WrittenBy { Host, Owner };

/// A synchronised member of a networked component, as the session sees it.
class Variable {
public:
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    WrittenBy Writer() const { return writtenBy; }

    virtual void WriteWhole(NetWriter& writer) const = 0;
    virtual void ReadWhole(NetReader& reader) = 0;
    virtual void WriteChange(NetWriter& writer) const { WriteWhole(writer); }
    /// Without `apply` the change is read and thrown away.
    virtual void ReadChange(NetReader& reader, bool apply) = 0;
    virtual void OnChangeSent() {}
    /// On the host, ahead of `OnStartServer`.
    virtual void OnSpawning() {}

protected:
    Variable(NetComponent* component, WrittenBy writer);
    ~Variable() = default;

    /// Whether a change that is made here counts for everyone.
    bool HasAuthority() const;
    void MarkDirty();

    NetComponent& owner;

private:
    uint8_t index;
    WrittenBy writtenBy;
};

} // namespace Roviraz
