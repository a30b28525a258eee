#pragma once

#include "engine/core/scene_object.hpp"
#include "replication/link.hpp"

namespace Roviraz {

class NetObject;

/// A client, as the server knows it. Keep one by `Ref`.
class Connection final : public Referable {
public:
    static constexpr int LocalId = 0;

    const int connectionId;

private:
    friend class NetworkServer;

    // What the server reads of every connection each frame lies on the line of its id, ahead of its address and its
    // link: whether it is ready or closing, and what it owes of its messages.
    bool authenticated = false;
    bool ready = false;
    bool closing = false;
    bool closedByTransport = false;
    double messagesOwed = 0;
    /// On the unscaled clock.
    double openedAt = 0;

public:
    /// As the transport names it; "localhost" for the host's own.
    const std::string address;

    Connection(int id, std::string remoteAddress, const Clocks& clocks);
    ~Connection();

    /// The host's own client.
    bool IsLocal() const { return connectionId == LocalId; }
    bool IsAuthenticated() const { return authenticated; }
    double RoundTripTime() const { return link.RoundTripTime(); }
    /// How old, at worst, the world that this client acted on is by the time its command arrives: the round trip, and
    /// the interpolation on both sides.
    float LagSeconds() const;

    SceneObject* Player() const;
    template <class T>
    T* PlayerComponent() const {
        return Player() ? Player()->Get<T>() : nullptr;
    }

    /// Nothing more is heard from it; it goes, with its player, at the start of the next frame.
    void Disconnect() { closing = true; }
    bool IsClosing() const { return closing; }

private:
    Link link;
    Ref<NetObject> player;
};

} // namespace Roviraz
