#pragma once

#include "engine/wire/link_hub.hpp"
#include "platform/lobby/discovery.hpp"

namespace Roviraz::Lobby {

/// Names a call, made or taken, from 1 upwards.
using CallId = uint32_t;

/// What the exchange tells of calls: the lobbies have one desk and the sockets another. A desk may accept or hang up
/// from inside these, but leaves telling the game until the exchange is done.
class Desk {
public:
    /// What to say to a query, if it is meant for this desk. A caller for whom there is no answer is turned away.
    virtual std::optional<Advert> AnswerFor(Target target) const = 0;
    /// Somebody has called and proven their account; accept or hang up.
    virtual void OnCaller(CallId call, uint64_t account) = 0;
    /// The host has accepted our call. Its account, `advert.owner`, is proven.
    virtual void OnAccepted(CallId call, const Advert& advert) = 0;
    virtual void OnMessage(CallId, Wire::Bytes, Wire::Delivery) {}
    /// Not for a call that this side hung up.
    virtual void OnEnded(CallId call, bool byPeer, const std::string& reason) = 0;

protected:
    ~Desk() = default;
};

} // namespace Roviraz::Lobby
