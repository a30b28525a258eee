/*
 * Builds a map on a SyncedList of key and value pairs, so its edits travel, and raise events, as
 * list edits by index. Lookups are linear.
 */
#pragma once

#include "replication/synced_list.hpp"

namespace Roviraz {

/// A small map that the host edits and every peer shares. It keeps its keys in the order in which they came.
template <class Key, class Value>
class SyncedDictionary {
public:
    struct Entry {
        Key key{};
        Value value{};

        static constexpr std::tuple Fields{&Entry::key, &Entry::value};
    };

    explicit SyncedDictionary(NetComponent* component) : entries(component) {}

    Event<ListOperation, int, Entry, Entry>& OnChanged() { return entries.onChanged; }
    int Count() const { return entries.Count(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    const Value* Find(const Key& key) const {
        const int index = IndexOf(key);
        return index < Count() ? &entries[index].value : nullptr;
    }

    void Set(const Key& key, Value value) {
        // An existing key keeps its place and sends a Set edit; a new one is appended.
        if (const int index = IndexOf(key); index < Count())
            entries.Set(index, {key, std::move(value)});
        else
            entries.Add({key, std::move(value)});
    }
    void Remove(const Key& key) { entries.RemoveAt(IndexOf(key)); }
    void Clear() { entries.Clear(); }

private:
    // Gives Count() for a missing key, which Find and Set test for. Remove passes it on, and the
    // list refuses that index, so nothing changes.
    int IndexOf(const Key& key) const {
        return static_cast<int>(std::ranges::find(entries, key, &Entry::key) - begin());
    }

    SyncedList<Entry> entries;
};

} // namespace Roviraz
