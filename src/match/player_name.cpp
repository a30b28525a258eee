#include "match/player_name.hpp"

#include "engine/input/input.hpp"
#include "engine/widgets/text/rich_text.hpp"
#include "match/log/log_manager.hpp"
#include "match/player_mode_manager.hpp"
#include "net/developer/developer_gate.hpp"
#include "platform/lobby/steam_client.hpp"
#include "player/interaction/interactable.hpp"
#include "player/tov_player_controller.hpp"
#include "replication/connection.hpp"

namespace Roviraz {
namespace {

/// By then the joiner has its own log running, and its role.
constexpr double JoinedLineDelay = 0.5;

/// The host's connections whose joining has been told. A scene change gives everyone a new player, and that is no
/// news for the log.
struct AnnouncedConnections {
    std::vector<Ref<Connection>> connections;

    /// True the first time that it is asked about a connection.
    bool Announce(Connection* connection) {
        std::erase_if(connections, [](const Ref<Connection>& announced) { return !announced; });
        if (!connection) return true;
        if (std::ranges::any_of(connections,
                                [&](const Ref<Connection>& announced) { return announced.Get() == connection; }))
            return false;
        connections.emplace_back(connection);
        return true;
    }
};

struct Roster {
    Event<> changed;
};

} // namespace

Event<>& PlayerName::OnInstancesChanged() {
    return PerWorld<Roster>().changed;
}

bool PlayerName::IsAgent() const {
    return pmm && pmm->isAgent;
}

void PlayerName::OnCreate() {
    pmm = Object().Get<PlayerModeManager>();
    // Its update serves this peer's own player alone, so it rests on everybody else's.
    SetResting(true);
}

void PlayerName::OnStartClient() {
    DeltaStarsSmuggled();
    DeltaSmugglersArrested();
    Register();
    OnInstancesChanged()();
}

void PlayerName::OnStartLocalPlayer() {
    SetResting(false);
    ClaimLocalPlayerInstance();
    if (const SteamClient& steam = SteamClient::Current(); steam.IsInitialized())
        CmdSetPlayerName(steam.GetPersonaName(), steam.GetSteamID());
    else
        CmdSetPlayerName(fmt::format("Net ID {0}", NetId()), 0);
    GameManager::OnGameStart().Subscribe(this, [this] {
        CmdResetStarsSmuggled();
        CmdResetSmugglersArrested();
    });
    UploadStoredValues();
    pingReport = Every(0, 1, [this] { UpdatePingMs(); });
}

void PlayerName::OnStopLocalPlayer() {
    SetResting(true);
    ReleaseLocalPlayerInstance();
    GameManager::OnGameStart().Unsubscribe(this);
    pingReport.Stop();
    moneyGain.Stop();
}

void PlayerName::OnStopClient() {
    Unregister();
    OnInstancesChanged()();
}

void PlayerName::OnStopServer() {
    if (serverInit && LogManager::Instance()) LogManager::Instance()->RpcAppendPlayerLeft(playerName, IsAgent());
}

void PlayerName::OnUpdate() {
    if (!IsLocalPlayer() || !Input::Current().WasPressed(Key::Comma)) return;
    isMerrowLocal = !isMerrowLocal;
    CmdSetIsMerrow(isMerrowLocal);
}

void PlayerName::ServerSetPlayerName(const std::string& name, uint64_t id) {
    playerName = EncodeUtf8(DecodeUtf8(name).substr(0, LongestName));
    steamId = id;
    if (std::exchange(serverInit, true) || !PerWorld<AnnouncedConnections>().Announce(Owner())) return;
    After(JoinedLineDelay, [this, joinedAs = playerName.Get()] {
        if (LogManager::Instance()) LogManager::Instance()->RpcAppendPlayerJoined(joinedAs, IsAgent());
    });
}

void PlayerName::UpdatePingMs() {
    CmdSetPingMs(RoundToInt(static_cast<float>(Network::RoundTripTime()) * 1000.f));
}

bool PlayerName::IsAuthorizedForDevCommands(const Connection& sender) {
    return DeveloperGate::IsDeveloper(sender);
}

void PlayerName::ServerDevResetMoney(Connection& sender) {
    if (IsAuthorizedForDevCommands(sender)) ServerResetMoney();
}

void PlayerName::ServerDevCreditAllPlayers(Connection& sender, int amount) {
    if (!IsAuthorizedForDevCommands(sender)) return;
    for (PlayerName* player : Instances()) player->ServerCreditWithMoney(amount);
}

void PlayerName::ServerDevSpawnInteractable(Connection& sender, const std::string& templateName) {
    const Template* source = GetWorld().catalog.FindTemplate(templateName);
    if (!IsAuthorizedForDevCommands(sender) || !source || !GetWorld().Prototype(*source).Get<Interactable>()) return;
    // A second player without a connection would be counted on its side for good.
    if (source == Object().Source()) return;
    // The player object itself never turns; the view's heading comes over from its owner.
    const auto* controller = Object().Get<TovPlayerController>();
    const SceneObject& heading = controller && controller->polarTransform ? *controller->polarTransform : Object();
    Network::Spawn(*source, {Object().Position() + heading.Forward() * 2.f + Axis::Up * 0.5f, heading.Rotation()});
}

} // namespace Roviraz
