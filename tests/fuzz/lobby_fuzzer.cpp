// A rogue on the network against the lobby service: as a caller and a querier at a host, and as a host at a guest. It
// has a real account, so it can also get past the introduction.

#include "fuzz/fuzz_input.hpp"
#include "platform/lobby/introduction.hpp"
#include "platform/settings.hpp"
#include "support/lobby_users.hpp"

namespace Roviraz {
namespace {

using Wire::Delivery;
using Wire::LinkEvent;

class Rogue : LobbyUsers {
public:
    Rogue() {
        hub.acceptLimit = 8;
        lobby = Await(Lobbies(host).CreateLobby(k_ELobbyTypePublic, 3)).lobby;
        ISteamNetworkingSockets& sockets = Steam(host).Sockets();
        sockets.CreateListenSocketP2P();
        sockets.connectionStatusChanged.Subscribe(
            [&sockets](const auto& status) { sockets.AcceptConnection(status.connection); });
    }

    void Act(FuzzInput& input) {
        switch (input.Choose(10)) {
        case 0: Lobbies(guest).RequestLobbyList(); return;
        case 1: Lobbies(guest).JoinLobby(RoguesLobby); return;
        case 2: Steam(guest).Sockets().ConnectP2P(account.Id()); return;
        case 3:
            return Call(input.Choose(2) ? Lobby::Target{Lobby::Target::Kind::Lobby, lobby}
                                        : Lobby::Target{Lobby::Target::Kind::Account, IdOf(host)});
        case 4: return Ask(input.Bytes());
        case 5: answerTail = Wire::Pack(input.Bytes()); return;
        case 6: isHonest = !isHonest; return;
        case 7: {
            const auto link = static_cast<Wire::LinkId>(input.Choose(4));
            const Delivery delivery = input.Choose(2) ? Delivery::Reliable : Delivery::Unreliable;
            hub.Send(link, input.Bytes(), delivery);
            return;
        }
        case 8: {
            const auto link = static_cast<Wire::LinkId>(input.Choose(4));
            return hub.Close(link, Wire::AsText(input.Bytes()));
        }
        default: return Run(static_cast<int>(input.Choose(16)));
        }
    }

    void Run(int frames) {
        for (; frames > 0; --frames) {
            hub.Flush();
            Step(0.06);
            hub.Poll(network->now);
            while (const std::optional<LinkEvent> event = hub.NextEvent()) Hear(*event);
        }
    }

private:
    static constexpr uint64_t RoguesLobby = 7;

    static Wire::Endpoint LobbyPort(int index) {
        return {Wire::Endpoint::Loopback, static_cast<uint16_t>(Settings().lobbyPort + index)};
    }

    void Ask(Wire::ByteView start) {
        Wire::Bytes query = Wire::Pack(start);
        query.resize(Lobby::Query::Size);
        hub.SendLoose(LobbyPort(0), query);
    }

    void Call(Lobby::Target target) { purposes[hub.Connect(LobbyPort(0))] = target; }

    void Hear(const LinkEvent& event) {
        if (const auto query = event.kind == LinkEvent::Kind::Loose ? Lobby::Query::Decode(event.bytes) : std::nullopt)
            hub.SendLoose(event.peer,
                          Wire::Pack(Lobby::Answer{query->token, {RoguesLobby, account.Id(), 1}}.Encode(), answerTail));
        if (!isHonest || event.link == 0) return;

        Lobby::Introduction& introduction = introductions.try_emplace(event.link, account).first->second;
        if (event.kind == LinkEvent::Kind::Opened && purposes.contains(event.link))
            hub.Send(event.link, introduction.Greet(purposes[event.link], IdOf(host)), Delivery::Reliable);
        if (const auto reply = event.kind == LinkEvent::Kind::Message ? introduction.Hear(event.bytes) : std::nullopt)
            hub.Send(event.link, *reply, Delivery::Reliable);
    }

    World& host = AddUser();
    World& guest = AddUser();
    CSteamID lobby = 0;
    const Lobby::Account account{{1}};
    Wire::LinkHub hub{network->Open(LobbyPort(5).port), 0};
    std::map<Wire::LinkId, Lobby::Target> purposes;
    std::map<Wire::LinkId, Lobby::Introduction> introductions;
    Wire::Bytes answerTail;
    bool isHonest = true;
};

} // namespace
} // namespace Roviraz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Roviraz::Rogue rogue;
    for (Roviraz::FuzzInput input(data, size); input.HasMore();) rogue.Act(input);
    rogue.Run(16);
    return 0;
}
