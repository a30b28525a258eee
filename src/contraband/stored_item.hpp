#pragma once

#include "replication/codec.hpp"

namespace Roviraz {

/// All that is left of an item while it is hidden: enough to make it again.
struct StoredItem {
    uint32_t prefabAssetId = 0;
    int contrabandStars = 0;
    /// For kinds of item that wear out.
    float state = 0;
    /// Which of its random looks it has.
    int index = 0;
    bool hasBeenHandledBySmuggler = false;
};

/// In a bag. It travels as 17 bytes, each field at its full width.
struct StoredBagItem : StoredItem {
    void Write(NetWriter& writer) const;
    static StoredBagItem Read(NetReader& reader);
};

/// In a body. It travels with compact integers.
struct StoredButtItem : StoredItem {
    static constexpr std::tuple Fields{&StoredItem::prefabAssetId, &StoredItem::contrabandStars, &StoredItem::state,
                                       &StoredItem::index, &StoredItem::hasBeenHandledBySmuggler};
};

int SumOfStars(const auto& storedItems) {
    // The sum wraps rather than overflows, since a client has only the host's word for these numbers.
    unsigned stars = 0;
    for (const StoredItem& item : storedItems) stars += static_cast<unsigned>(item.contrabandStars);
    return static_cast<int>(stars);
}

} // namespace Roviraz
