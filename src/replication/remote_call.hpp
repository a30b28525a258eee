#pragma once

#include "replication/codec.hpp"
#include "replication/method.hpp"
#include "replication/transport.hpp"

// Calls between peers. None ever runs inside the sending call, not even on the host: server code that needs the effect
// at once calls the handler itself. Other components travel as `NetRef<T>`. A call with a non-finite number is dropped.
namespace Roviraz {

enum class From { Owner, Anyone };
enum class To { Everyone, AllButOwner };

/// A call member of a networked component, as the session sees it.
class RemoteCall {
public:
    enum class Kind { OwnerCommand, OpenCommand, ToClients };

    const Kind kind;
    /// The member's own name, as the refusals' logs give it.
    const char* const name;

    RemoteCall(const RemoteCall&) = delete;
    RemoteCall& operator=(const RemoteCall&) = delete;

    /// Reads the arguments and runs the handler. `sender` is null on a client.
    virtual void Receive(NetReader& reader, Connection* sender) = 0;

protected:
    RemoteCall(NetComponent* component, const char* callName, Kind callKind, Channel callChannel);
    ~RemoteCall() = default;

    /// The call's message, its header and then its arguments, in room that is kept for the next call's.
    template <class... Args>
    const NetWriter& Compose(const Args&... args) const {
        NetWriter& message = BeginMessage();
        message.Write(args...);
        return message;
    }
    template <class... Args>
    static void Unpack(NetReader& reader, auto&& handler) {
        // Braces, unlike a call's parentheses, read from left to right.
        const std::tuple<Args...> arguments{reader.Read<Args>()...};
        if (reader.Remaining() > 0) reader.Fail();
        if (!reader.Failed() && !reader.SawNonFinite()) std::apply(handler, arguments);
    }
    void SendToServer(const NetWriter& message) const;
    void SendToClients(const NetWriter& message, To audience) const;
    /// As `SendToClients`, but true, and nothing queued for it, where the host's own client would have heard it.
    bool SendToClientsButHost(const NetWriter& message, To audience) const;
    void SendToClient(const NetWriter& message, Connection* target) const;

    NetComponent& owner;

private:
    bool CanSendFromServer() const;
    /// Clears the room for a message and writes the header into it.
    NetWriter& BeginMessage() const;

    uint8_t index;
    Channel channel;
};

/// Client to server. The handler takes `Connection& sender` and then the arguments; it may leave the sender out.
///
///     Command<float> CmdRing{this, "CmdRing", &DeskBell::ServerRing, From::Anyone};
template <class... Args>
class Command final : public RemoteCall {
public:
    template <class Owner, class... Params>
    Command(NetComponent* component, const char* callName, void (Owner::*handler)(Params...), From from = From::Owner,
            Channel on = Channel::Reliable)
        : RemoteCall(component, callName, from == From::Owner ? Kind::OwnerCommand : Kind::OpenCommand, on) {
        if constexpr (sizeof...(Params) > sizeof...(Args))
            withSender = handler;
        else
            withoutSender = handler;
    }

    void operator()(const Args&... args) const { SendToServer(Compose(args...)); }

    void Receive(NetReader& reader, Connection* sender) override {
        Unpack<Args...>(reader, [&](const Args&... args) {
            if (withSender)
                withSender(owner, *sender, args...);
            else
                withoutSender(owner, args...);
        });
    }

private:
    Method<Connection&, const Args&...> withSender;
    Method<const Args&...> withoutSender;
};

/// What the two kinds of calls from the server share.
template <class... Args>
class ClientCall : public RemoteCall {
public:
    using Handler = Method<const Args&...>;

    void Receive(NetReader& reader, Connection*) override {
        Unpack<Args...>(reader, [&](const Args&... args) { handler(owner, args...); });
    }

protected:
    ClientCall(NetComponent* component, const char* callName, Handler onCall, Channel on)
        : RemoteCall(component, callName, Kind::ToClients, on), handler(onCall) {}
    ~ClientCall() = default;

private:
    Handler handler;
};

/// Server to every client, the host's own included.
///
///     Broadcast<float> RpcChime{this, "RpcChime", &DeskBell::PlayChime};
template <class... Args>
class Broadcast final : public ClientCall<Args...> {
public:
    Broadcast(NetComponent* component, const char* callName, Method<const Args&...> onCall, To to = To::Everyone,
              Channel on = Channel::Reliable)
        : ClientCall<Args...>(component, callName, onCall, on), audience(to) {}

    void operator()(const Args&... args) const { this->SendToClients(this->Compose(args...), audience); }
    /// As the call, except that the host's own client is not sent it: where it would have heard it, this is true, and
    /// the caller runs the handler for it at once, which saves that client finding and unpacking it later in the frame.
    [[nodiscard]] bool CallButHost(const Args&... args) const {
        return this->SendToClientsButHost(this->Compose(args...), audience);
    }

private:
    To audience;
};

/// Server to one client: `TargetPay(5)` reaches the object's owner, `TargetPay.SendTo(connection, 5)` anyone.
template <class... Args>
class Targeted final : public ClientCall<Args...> {
public:
    Targeted(NetComponent* component, const char* callName, Method<const Args&...> onCall,
             Channel on = Channel::Reliable)
        : ClientCall<Args...>(component, callName, onCall, on) {}

    void operator()(const Args&... args) const { SendTo(this->owner.Owner(), args...); }
    /// Nothing is sent to null.
    void SendTo(Connection* target, const Args&... args) const { this->SendToClient(this->Compose(args...), target); }
};

} // namespace Roviraz
