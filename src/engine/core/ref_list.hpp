#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.hpp"

namespace Roviraz {

/// An ordered set of live objects. Walking it yields `T*`, never null; it may be changed during a walk, and what is
/// added then is not visited by that walk.
template <class T>
class RefList {
public:
    struct End {};

    class Walk {
    public:
        explicit Walk(const RefList& walked) : list(walked), last(walked.entries.size()) {
            ++list.walks;
            SkipGaps();
        }
        Walk(const Walk&) = delete;
        ~Walk() { --list.walks; }

        T* operator*() const { return list.entries[index].Get(); }
        void operator++() {
            ++index;
            SkipGaps();
        }
        bool operator==(End) const { return index >= last; }

    private:
        void SkipGaps() {
            while (index < last && !list.entries[index]) ++index;
        }

        const RefList& list;
        size_t index = 0;
        size_t last;
    };

    Walk begin() const { return Walk(*this); }
    End end() const { return {}; }

    /// False when it was already there.
    bool Add(T* object) {
        if (!object || Contains(object)) return false;
        if (walks == 0) std::erase_if(entries, [](const Ref<T>& entry) { return !entry; });
        entries.emplace_back(object);
        return true;
    }
    /// False when it was not there.
    bool Remove(const T* object) {
        const auto found = std::ranges::find(entries, object, &Ref<T>::Get);
        if (!object || found == entries.end()) return false;
        *found = nullptr;
        return true;
    }
    void Clear() { std::ranges::fill(entries, Ref<T>()); }

    bool Contains(const T* object) const {
        return object && std::ranges::find(entries, object, &Ref<T>::Get) != entries.end();
    }
    bool IsEmpty() const { return begin() == end(); }
    int Count() const {
        return CountIf([](const T&) { return true; });
    }
    int CountIf(auto&& matches) const {
        int count = 0;
        for (T* object : *this) count += matches(*object) ? 1 : 0;
        return count;
    }
    /// The first for which `matches(T&)` holds, or null.
    T* FindIf(auto&& matches) const {
        for (T* object : *this)
            if (matches(*object)) return object;
        return nullptr;
    }
    std::vector<T*> ToVector() const {
        std::vector<T*> objects;
        for (T* object : *this) objects.push_back(object);
        return objects;
    }

private:
    std::vector<Ref<T>> entries;
    mutable int walks = 0;
};

} // namespace Roviraz
