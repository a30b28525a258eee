#pragma once

#include "platform/lobby/desk.hpp"
#include "platform/lobby/introduction.hpp"

namespace Roviraz {
struct Settings;
}

namespace Roviraz::Lobby {

/// The lobby service's one way onto the network: it finds hosts, and makes and takes calls between proven accounts.
/// It has a socket on a lobby port only while a desk is open, and another only while it searches or calls.
class Exchange {
public:
    /// So that several hosts can share a machine, each takes the first free one of this many ports.
    static constexpr int PortCount = 16;

    Exchange(Account account, const Settings& settings, std::shared_ptr<Wire::Network> network, double now);

    uint64_t AccountId() const { return account.Id(); }
    /// Looks the lobby addresses up, the first time. Gives those that lead nowhere.
    std::string ResolveAddresses();

    /// Starts answering for the desk. False, with an error logged, when no port is free.
    bool Open(Desk& desk);
    /// Also hangs up on its callers.
    void Close(Desk& desk);

    /// Starts looking for public lobbies, in place of an earlier search. False without a network.
    bool SearchLobbies(size_t limit, bool thisMachineOnly);
    /// What that search found, once, when it is over.
    std::optional<std::vector<Search::Found>> TakeFoundLobbies();

    /// Finds the target and calls it. Ends in `OnAccepted` or `OnEnded`.
    CallId Dial(Desk& desk, Target target, double searchSeconds);
    void Accept(CallId call);
    /// False when the call is not established, or takes no more.
    bool Send(CallId call, Wire::ByteView message, Wire::Delivery delivery);
    void Flush(CallId call);
    void HangUp(CallId call, std::string_view reason);

    void Poll(double time);
    void Flush();

private:
    struct Call {
        CallId id;
        Introduction introduction;
        /// It is given up unless it is accepted by then.
        double deadline;
        Desk* desk = nullptr;
        Wire::LinkHub* hub = nullptr;
        Wire::LinkId link = 0;
        std::optional<Search> search;
        bool accepted = false;
    };

    bool OpenOutgoing();
    void Ask(Search& search, bool thisMachineOnly);
    void Drain(Wire::LinkHub& hub);
    void HearLoose(Wire::LinkHub& hub, const Wire::LinkEvent& event);
    void HearOnCall(Call& call, Wire::LinkEvent& event);
    void HearIntroduction(Call& call, Wire::ByteView message);
    void Advance(Call& call);
    void End(Call& call, bool byPeer, const std::string& reason);
    Call& AddCall();
    Call* Find(CallId call);
    Call* Find(const Wire::LinkHub& hub, Wire::LinkId link);

    Account account;
    std::shared_ptr<Wire::Network> network;
    std::vector<std::string> addressNames;
    std::optional<std::vector<uint32_t>> addresses;
    uint16_t firstPort;
    double now;

    std::unique_ptr<Wire::LinkHub> hosting, outgoing;
    std::vector<Desk*> desks;
    std::map<CallId, Call> calls;
    CallId nextCall = 1;
    std::optional<Search> lobbySearch;
    bool searchesThisMachineOnly = false;
};

} // namespace Roviraz::Lobby
