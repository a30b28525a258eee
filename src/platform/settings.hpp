#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Roviraz {

/// How this copy of the game was started: `world.Service<Settings>()`. The program fills it from its options
/// (app/options.cpp); as it stands it suits a test, which keeps nothing on disk and sends no request.
struct Settings {
    /// Working inside the editor: the local user counts as a developer.
    bool editor = false;
    /// The phone build, with touch controls.
    bool phone = false;
    /// Host and client must agree on it exactly.
    std::string version = ROVIRAZ_VERSION;
    /// Where preferences and accounts are kept. Empty keeps them in memory.
    std::string dataFolder;
    /// The command-line arguments that are not options, such as "+connect_lobby" and its id.
    std::vector<std::string> arguments;

    /// Switches the lobby service off, which leaves joining by port.
    bool noSteam = false;
    /// The port to host on, and to join by default, without the lobby service.
    std::uint16_t port = 7777;
    std::string personaName = "Player";
    /// Where lobby queries go. Empty means this machine and each local network.
    std::vector<std::string> lobbyAddresses;
    /// The first of the few consecutive ports on which hosts answer lobby queries.
    std::uint16_t lobbyPort = 47770;
    /// The account ids of the developers.
    std::vector<std::uint64_t> developers;

    /// Nothing is reported unless the host, the key and the initialisation vector (both Base64) are all set.
    std::string statisticsHost;
    std::uint16_t statisticsPort = 2096;
    std::string statisticsKey;
    std::string statisticsIv;
    /// A file of certificates to trust in place of the system's.
    std::string certificateFile;

    std::string replayFile;
    /// Records what this client receives into `replayFile`.
    bool record = false;
    /// Joining plays `replayFile` back instead of reaching a host.
    bool replay = false;

    /// The maker's page in the app store.
    std::string developerPageUrl;
    /// The invitation to the players' community.
    std::string communityUrl;
};

} // namespace Roviraz
