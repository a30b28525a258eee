#pragma once

#include <optional>

#include "replication/codec.hpp"
#include "replication/method.hpp"
#include "replication/net_ref.hpp"
#include "replication/variable.hpp"

namespace Roviraz {

/// A value that every peer shares; it reads and assigns like a `T`.
///
///     Synced<int> ringCount{this, 0, &DeskBell::OnRingCountChanged};
///
/// The hook takes (before, now) or nothing, and runs only on a change: for the writer inside the assignment, for the
/// others when the value arrives, and at the spawn when the value is not the one that the builder left.
template <class T>
class Synced : public Variable {
public:
    using Hook = Method<const T&, const T&>;

    explicit Synced(NetComponent* component, T initial = {}, Hook onChanged = {}, WrittenBy writer = WrittenBy::Host)
        : Variable(component, writer), value(std::move(initial)), hook(onChanged) {}

    const T& Get() const { return value; }
    operator const T&() const { return value; }
    const T* operator->() const { return &value; }

    Synced& operator=(T next) {
        if (next == value) return *this;
        if (HasAuthority()) {
            Change(std::move(next));
            return *this;
        }
        if (owner.WasCreated() && owner.NetId() == 0 && !built) built = value;
        value = std::move(next);
        return *this;
    }
    Synced& operator+=(const T& amount) { return *this = value + amount; }
    Synced& operator-=(const T& amount) { return *this = value - amount; }

    void WriteWhole(NetWriter& writer) const override { writer.Write(value); }
    void ReadWhole(NetReader& reader) override { ReadChange(reader, true); }
    void ReadChange(NetReader& reader, bool apply) override {
        reader.sawNaN = reader.sawInfinity = false;
        T next = reader.Read<T>();
        // An infinity can mean "never" in the host's own state, but nothing honest from a client.
        const bool sound = !reader.Failed() && !reader.sawNaN && !(reader.sawInfinity && owner.IsServer());
        if (apply && sound && !(next == value)) Change(std::move(next));
    }
    void OnSpawning() override {
        if (const auto before = std::exchange(built, std::nullopt); before && !(*before == value)) RunHook(*before);
    }

private:
    void Change(T next) {
        const T before = std::exchange(value, std::move(next));
        MarkDirty();
        RunHook(before);
    }
    void RunHook(const T& before) {
        if (!hook || std::exchange(inHook, true)) return;
        hook(owner, before, T(value));
        inHook = false;
    }

    T value;
    /// What the builder left, when the value was changed between building and spawning.
    std::optional<T> built;
    Hook hook;
    bool inHook = false;
};

/// A synchronised reference that reads and assigns like a `T*`. Its hook takes two `NetRef<T>`, or nothing.
template <class T>
class SyncedRef final : public Synced<NetRef<T>> {
    using Base = Synced<NetRef<T>>;

public:
    explicit SyncedRef(NetComponent* component, typename Base::Hook onChanged = {}) : Base(component, {}, onChanged) {}

    T* Get() const { return Base::Get().Get(); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    SyncedRef& operator=(T* target) {
        Base::operator=(target);
        return *this;
    }
};

} // namespace Roviraz
