/*
 * Shares a list by sending its edits instead of its contents. Local edits and received ones both
 * go through Apply, which checks the index, changes `items`, counts the edit and raises
 * `onChanged`. Where there is authority, Apply also queues the edit in `unsent`, which WriteChange
 * sends and OnChangeSent empties. `editCount` goes out with both the whole list and the changes,
 * and lets a receiver tell which edits it already has.
 */
#pragma once

#include "engine/core/event.hpp"
#include "replication/codec.hpp"
#include "replication/variable.hpp"

namespace Roviraz {

// Operations that carry an item must stand before Remove, since HasItem compares by order, and the
// values themselves are sent.
enum class ListOperation : uint8_t { Add, Set, Insert, Remove, Clear };

/// A list that the host edits and every peer shares.
template <class T>
class SyncedList final : public Variable {
public:
    /// (operation, index, item before, item now), after each edit on every peer; not for what the spawn brings.
    Event<ListOperation, int, T, T> onChanged;

    explicit SyncedList(NetComponent* component) : Variable(component, WrittenBy::Host) {}

    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    const T& operator[](int index) const { return items[index]; }
    const std::vector<T>& Items() const { return items; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    // An index outside the list changes nothing.
    void Add(T item) { Apply({ListOperation::Add, Count(), std::move(item)}); }
    void Set(int index, T item) { Apply({ListOperation::Set, index, std::move(item)}); }
    void Insert(int index, T item) { Apply({ListOperation::Insert, index, std::move(item)}); }
    void RemoveAt(int index) { Apply({ListOperation::Remove, index, {}}); }
    void Clear() { Apply({ListOperation::Clear, 0, {}}); }

    void WriteWhole(NetWriter& writer) const override { writer.Write(editCount, items); }
    void ReadWhole(NetReader& reader) override {
        editCount = reader.Read<uint32_t>();
        items = reader.Read<std::vector<T>>();
    }
    void WriteChange(NetWriter& writer) const override { writer.Write(editCount, unsent); }
    // Both fields are read even when `apply` is false, so that the reader moves past them.
    void ReadChange(NetReader& reader, bool apply) override {
        const auto countAfter = reader.Read<uint32_t>();
        const auto edits = reader.Read<std::vector<Edit>>();
        // Whoever got the whole list in the middle of a frame already has that frame's first edits.
        const size_t fresh = std::min<size_t>(countAfter - editCount, edits.size());
        if (!apply || reader.Failed()) return;
        for (const Edit& edit : std::span(edits).last(fresh))
            if (!Apply(edit)) return reader.Fail();
    }
    void OnChangeSent() override { unsent.clear(); }

private:
    struct Edit {
        ListOperation operation = ListOperation::Clear;
        int index = 0;
        T item{};

        bool HasItem() const { return operation < ListOperation::Remove; }
        void Write(NetWriter& writer) const {
            writer.Write(operation, index);
            if (HasItem()) writer.Write(item);
        }
        static Edit Read(NetReader& reader) {
            Edit edit{reader.Read<ListOperation>(), reader.Read<int>()};
            if (edit.HasItem()) edit.item = reader.Read<T>();
            return edit;
        }
    };

    bool Apply(const Edit& edit) {
        const bool replaces = edit.operation == ListOperation::Set || edit.operation == ListOperation::Remove;
        // With three items, Set and Remove accept 0 to 2, Add and Insert 0 to 3. On an empty list
        // the limit for the first two is -1, so they are refused.
        if (edit.index < 0 || edit.index > Count() - (replaces ? 1 : 0)) return false;
        const auto place = items.begin() + edit.index;
        // Copied before the edit, which would overwrite or erase it; operations that replace
        // nothing report a default item.
        const T before = replaces ? *place : T{};
        switch (edit.operation) {
        case ListOperation::Add:
        case ListOperation::Insert: items.insert(place, edit.item); break;
        case ListOperation::Set: *place = edit.item; break;
        case ListOperation::Remove: items.erase(place); break;
        case ListOperation::Clear: items.clear(); break;
        // An operation value read from a message may be none of these; it is refused before
        // anything is counted.
        default: return false;
        }
        ++editCount;
        // Queued before the listeners run, so an edit that a listener makes is sent after the one
        // that caused it.
        if (HasAuthority()) unsent.push_back(edit);
        MarkDirty();
        onChanged(edit.operation, edit.index, before, edit.item);
        return true;
    }

    std::vector<T> items;
    std::vector<Edit> unsent;
    uint32_t editCount = 0;
};

} // namespace Roviraz
