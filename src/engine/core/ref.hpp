#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace Roviraz {

/// What an object shares with its `Ref`s; it outlives the object for as long as any of them does.
struct Lifeline {
    uint64_t serial = 0;
    uint32_t users = 1;
    bool alive = true;

    /// Frees the lifeline along with its last user.
    static void Release(Lifeline* line) noexcept;
};

/// The base of everything that a `Ref` can point at. Main thread only.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable();
    /// Empties every `Ref` to this ahead of the destructor.
    void Expire() { lifeline->alive = false; }

private:
    template <class>
    friend class Ref;
    Lifeline* lifeline;
};

/// A weak pointer that reads as null once its target is destroyed. It converts to and from `T*`. Refs compare by
/// identity and sort by age, also after the target is gone, so they can key a map.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object ? LifelineOf(*object) : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : Ref(other.target, other.line) {}
    Ref(Ref&& other) noexcept
        : target(std::exchange(other.target, nullptr)), line(std::exchange(other.line, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(line, other.line);
        return *this;
    }
    ~Ref() {
        if (line) Lifeline::Release(line);
    }

    T* Get() const { return line && line->alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// The order in which targets were made; 0 for a Ref that was never set.
    uint64_t Serial() const { return line ? line->serial : 0; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return line == other.line;
    }
    template <class U>
    std::strong_ordering operator<=>(const Ref<U>& other) const {
        return Serial() <=> other.Serial();
    }

private:
    template <class>
    friend class Ref;

    Ref(T* object, Lifeline* lifeline) : target(object), line(lifeline) {
        if (line) ++line->users;
    }
    static Lifeline* LifelineOf(const Referable& object) { return object.lifeline; }

    T* target = nullptr;
    Lifeline* line = nullptr;
};

} // namespace Roviraz

template <class T>
struct std::hash<Roviraz::Ref<T>> {
    size_t operator()(const Roviraz::Ref<T>& ref) const noexcept { return ref.Serial(); }
};
