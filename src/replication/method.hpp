#pragma once

#include <bit>

#include "replication/net_component.hpp"

namespace Roviraz {

/// A method of some networked component, callable with `Args`. Unlike a `std::function` it costs no allocation for each
/// object and no code for each class. The method may take its arguments by reference, or take none at all.
template <class... Args>
class Method {
public:
    Method() = default;
    template <class Owner, class... Params>
    Method(void (Owner::*method)(Params...))
        : erased(std::bit_cast<Erased>(static_cast<void (NetComponent::*)(Params...)>(method))),
          invoke(Invoke<Params...>) {}

    explicit operator bool() const { return invoke; }
    void operator()(NetComponent& owner, Args... args) const { invoke(owner, erased, args...); }

private:
    using Erased = void (NetComponent::*)();

    template <class... Params>
    static void Invoke(NetComponent& owner, Erased method, [[maybe_unused]] Args... args) {
        if constexpr (sizeof...(Params) == 0)
            (owner.*method)();
        else
            (owner.*std::bit_cast<void (NetComponent::*)(Params...)>(method))(args...);
    }

    Erased erased = nullptr;
    void (*invoke)(NetComponent&, Erased, Args...) = nullptr;
};

} // namespace Roviraz
