/*
 * Ties the lobby service to the world's frames. `Init` claims an account, builds everything that
 * exists only while the service is on, and subscribes to two phases. In the receiving phase the
 * exchange is polled and the results go out to the game; in the sending phase whatever the game
 * has queued is flushed.
 */
#include "platform/lobby/steam_client.hpp"

#include "platform/lobby/exchange.hpp"
#include "platform/lobby/steam_matchmaking.hpp"
#include "platform/lobby/steam_networking_sockets.hpp"
#include "platform/preferences.hpp"
#include "platform/settings.hpp"

namespace Roviraz {

// Member order matters: the exchange is built before the two interfaces that keep a reference to
// it, and destroyed after them.
struct SteamClient::Running {
    Running(Lobby::Account account, const Settings& settings, std::shared_ptr<Wire::Network> network, double now)
        : exchange(std::move(account), settings, std::move(network), now) {}

    Lobby::Exchange exchange;
    ISteamMatchmaking matchmaking{exchange};
    ISteamNetworkingSockets sockets{exchange};
};

SteamClient::SteamClient(World& world) : world(world) {}
// Defined here because destroying `running` needs the complete `Running`, which the header only
// declares.
SteamClient::~SteamClient() = default;

bool SteamClient::Init(std::shared_ptr<Wire::Network> network) {
    const Settings& settings = world.Service<Settings>();
    // A second call changes nothing and gives true while the service runs; with `noSteam` set and
    // nothing running it gives false.
    if (running || settings.noSteam) return IsInitialized();
    std::optional<Lobby::Account> account = Lobby::Account::Claim(settings.dataFolder);
    if (!account) return false;
    if (account->FormerId() != 0) AdoptValuesOf(account->FormerId(), account->Id());
    if (account->IsReadOnly())
        world.Service<Preferences>().AddNotice("The game's data folder cannot be written: nothing will be saved.");

    running = std::make_unique<Running>(std::move(*account), settings, std::move(network), world.clocks.unscaled);
    world.Phase(FramePhase::NetworkReceive).SubscribeFirst(this, &SteamClient::RunCallbacks);
    world.Phase(FramePhase::NetworkSend).Subscribe(this, [this] { running->exchange.Flush(); });
    Log::Info("[Lobby] Signed in as {}, account {}", GetPersonaName(), GetSteamID());
    return true;
}

/// Stored values are kept per account under keys that end in its id.
void SteamClient::AdoptValuesOf(uint64_t formerId, uint64_t id) {
    Preferences& preferences = world.Service<Preferences>();
    // The dot makes the whole id match: without it, former id 23 would also claim keys that end in
    // ".123".
    const std::string formerEnd = "." + std::to_string(formerId);
    for (const auto& [key, value] : preferences.All()) {
        if (!key.ends_with(formerEnd)) continue;
        // With former id 123 and new id 456, "name.123" is cut to "name" and becomes "name.456".
        const std::string adopted = key.substr(0, key.size() - formerEnd.size()) + "." + std::to_string(id);
        // A value already stored under the new id wins over the former one.
        if (!preferences.HasKey(adopted)) preferences.Set(adopted, value);
    }
    preferences.Save();
    Log::Info("[Lobby] What was kept for account {} is now account {}'s", formerId, id);
}

void SteamClient::RunCallbacks() {
    // Polling comes first, so that what it brings in can be delivered in the same frame.
    running->exchange.Poll(world.clocks.unscaled);
    running->matchmaking.RunCallbacks();
    running->sockets.RunCallbacks();
}

CSteamID SteamClient::GetSteamID() const {
    return running ? running->exchange.AccountId() : 0;
}

const std::string& SteamClient::GetPersonaName() const {
    return world.Service<Settings>().personaName;
}

void SteamClient::ActivateGameOverlay(std::string_view dialog) const {
    Log::Info("[Lobby] There is no overlay to show \"{}\" in; pass the join code on instead.", dialog);
}

ISteamMatchmaking& SteamClient::Matchmaking() {
    return running->matchmaking;
}

ISteamNetworkingSockets& SteamClient::Sockets() {
    return running->sockets;
}

std::string SteamClient::InitRelayNetworkAccess() {
    const std::string unknown = running->exchange.ResolveAddresses();
    return unknown.empty() ? unknown : "unknown lobby address " + unknown;
}

} // namespace Roviraz
