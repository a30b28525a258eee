#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace Roviraz {

/// Values by network id, in one array open addressed by the id's low bits. Ids are handed out in turn, so an id is
/// nearly always in its first slot: one load where a map of nodes takes three that lie apart, for every message that
/// names an object. Id 0, which names nothing, marks an empty slot and is never filed.
template <class T>
class NetIdTable {
public:
    /// Null where the id is not filed.
    const T* Find(uint32_t netId) const {
        if (netId == 0 || slots.empty()) return nullptr;
        for (size_t at = Home(netId);; at = Next(at)) {
            if (slots[at].netId == netId) return &slots[at].value;
            if (slots[at].netId == 0) return nullptr;
        }
    }

    /// Files the value under the id, over what was filed there before.
    void Set(uint32_t netId, T value) {
        if (netId == 0) return;
        if (2 * (count + 1) > slots.size()) Grow();
        size_t at = Home(netId);
        while (slots[at].netId != 0 && slots[at].netId != netId) at = Next(at);
        if (slots[at].netId == 0) ++count;
        slots[at] = {netId, std::move(value)};
    }

    void Erase(uint32_t netId) {
        if (netId == 0 || slots.empty()) return;
        size_t hole = Home(netId);
        while (slots[hole].netId != netId) {
            if (slots[hole].netId == 0) return;
            hole = Next(hole);
        }
        --count;
        // Those after it in its run move back into the hole wherever it lies between their home and them, so that
        // no run is broken and no look-up stops short of what it looks for.
        for (size_t at = Next(hole); slots[at].netId != 0; at = Next(at)) {
            const size_t home = Home(slots[at].netId);
            const bool isHomeInGap = hole <= at ? hole < home && home <= at : hole < home || home <= at;
            if (isHomeInGap) continue;
            slots[hole] = std::move(slots[at]);
            hole = at;
        }
        slots[hole] = {};
    }

    size_t Size() const { return count; }

    /// In no particular order.
    template <class Each>
    void ForEach(Each&& each) const {
        for (const Slot& slot : slots)
            if (slot.netId != 0) each(slot.netId, slot.value);
    }

private:
    struct Slot {
        uint32_t netId = 0;
        T value{};
    };

    size_t Home(uint32_t netId) const { return netId & (slots.size() - 1); }
    size_t Next(size_t at) const { return (at + 1) & (slots.size() - 1); }

    void Grow() {
        std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(slots.empty() ? 64 : 2 * slots.size()));
        count = 0;
        for (Slot& slot : old)
            if (slot.netId != 0) Set(slot.netId, std::move(slot.value));
    }

    /// A power of two, at most half full.
    std::vector<Slot> slots;
    size_t count = 0;
};

} // namespace Roviraz
