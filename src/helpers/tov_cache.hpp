#pragma once

#include "engine/core/world.hpp"

namespace Roviraz::Tovrin {

/// Remembers one component of each class, to save searching the scene for it.
class TovCache {
public:
    /// Inactive ones count. The search is made again for as long as it finds none.
    template <class T>
    static T* Object() {
        Ref<T>& cached = PerWorld<Slot<T>>().cached;
        if (!cached) cached = World::Current().Find<T>(Inactive::Include);
        return cached;
    }

private:
    template <class T>
    struct Slot {
        Ref<T> cached;
    };
};

} // namespace Roviraz::Tovrin

namespace Roviraz {
using Tovrin::TovCache;
}
