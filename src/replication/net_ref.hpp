#pragma once

#include "replication/net_component.hpp"

namespace Roviraz {

/// The part of `NetRef` that does not depend on the target's class.
class NetAddress {
public:
    NetAddress() = default;
    explicit NetAddress(NetComponent* target);
    explicit NetAddress(NetReader& reader);

    /// 0 for none. It stays as it is when the target goes.
    uint32_t NetId() const { return netId; }
    NetComponent* Resolve() const;
    void Write(NetWriter& writer) const;
    bool SameAddress(const NetAddress& other) const {
        return netId == other.netId && componentIndex == other.componentIndex;
    }

private:
    const NetDirectory* directory = nullptr;
    mutable Ref<NetComponent> lastFound;
    /// The directory's version when `lastFound` was looked up: until it changes, so does not what it would find.
    mutable uint64_t foundAt = 0;
    uint32_t netId = 0;
    uint8_t componentIndex = 0;
};

/// A reference to a networked component that can cross the network. It converts to and from `T*`, and reads as null
/// while the target is not spawned on this peer or is not a `T`. A header needs only a declaration of `T`.
template <class T>
class NetRef : public NetAddress {
public:
    NetRef() = default;
    NetRef(std::nullptr_t) {}
    NetRef(T* target) : NetAddress(target) {}

    T* Get() const {
        NetComponent* found = Resolve();
        // Asked for the same target frame after frame, and a cross cast is dear.
        if (found != castFrom.Get()) {
            castFrom = found;
            castTo = dynamic_cast<T*>(found);
        }
        return found ? castTo : nullptr;
    }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    template <class U>
    bool operator==(const NetRef<U>& other) const {
        return SameAddress(other);
    }

    static NetRef Read(NetReader& reader) { return NetRef(reader); }

private:
    explicit NetRef(NetReader& reader) : NetAddress(reader) {}

    mutable Ref<NetComponent> castFrom;
    mutable T* castTo = nullptr;
};

} // namespace Roviraz
