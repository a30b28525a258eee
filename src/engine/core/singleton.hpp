#pragma once

#include "engine/core/ref_list.hpp"
#include "engine/core/world.hpp"

namespace Roviraz {

/// Gives a component class `T::Instance()`: the one that last claimed it in the current world, or null.
template <class T>
class Singleton {
public:
    static T* Instance() { return PerWorld<Slot>().instance; }

protected:
    void ClaimInstance() { PerWorld<Slot>().instance = static_cast<T*>(this); }
    /// Only needed to give it up early: a destroyed instance reads as null by itself.
    void ReleaseInstance() {
        if (Instance() == this) PerWorld<Slot>().instance = nullptr;
    }
    /// Claims it, unless another holds it: then this one's object is destroyed and the result is false.
    bool ClaimInstanceOrDestroy() {
        if (Instance() && Instance() != this) {
            static_cast<T*>(this)->Object().Destroy();
            return false;
        }
        ClaimInstance();
        return true;
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

/// Gives a player component `T::LocalPlayerInstance()`: the one on this peer's own player, or null.
template <class T>
class LocalPlayerSingleton {
public:
    static T* LocalPlayerInstance() { return PerWorld<Slot>().instance; }

protected:
    void ClaimLocalPlayerInstance() { PerWorld<Slot>().instance = static_cast<T*>(this); }
    void ReleaseLocalPlayerInstance() {
        if (LocalPlayerInstance() == this) PerWorld<Slot>().instance = nullptr;
    }

private:
    struct Slot {
        Ref<T> instance;
    };
};

/// Gives a component class `T::Instances()`: those that have registered in the current world, oldest first.
template <class T>
class Registry {
public:
    static const RefList<T>& Instances() { return PerWorld<Slot>().instances; }

protected:
    void Register() { PerWorld<Slot>().instances.Add(static_cast<T*>(this)); }
    void Unregister() { PerWorld<Slot>().instances.Remove(static_cast<T*>(this)); }

private:
    struct Slot {
        RefList<T> instances;
    };
};

} // namespace Roviraz
