#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Roviraz {

/// What the phone build's ad kit talks to. Every address and key is empty by default, and an empty one sends nothing.
struct AdKitSettings {
    /// "none" has no ads to give; "test" draws clearly marked test ads and can be steered by tests.
    std::string backend = "none";
    /// This application's package identifier in the store.
    std::string packageId = "com.roviraz.game";
    /// The remote configuration, a JSON file.
    std::string configurationUrl;
    /// Answers with the caller's public IP address as plain text.
    std::string ipEchoUrl;
    /// Answers an IP address appended to it with a JSON object that carries "country_code".
    std::string geolocationUrl;
    /// The cross-promotion descriptors of the image slots and of the videos.
    std::string promotionDescriptorUrl;
    std::string promotionVideoDescriptorUrl;
    /// The store's app page, ending in "id=", its developer page, likewise, and its web address.
    std::string storeAppPageUrl;
    std::string storeDeveloperPageUrl;
    std::string storeWebUrl;
    /// The alternative store's app link, used for rating where the "AmazonAds" preference says so.
    std::string alternativeStoreUrl;
    std::string privacyPolicyUrl;
    /// Ad units and keys of the three networks and the attribution service.
    std::string firstNetworkInterstitialId;
    std::string firstNetworkBannerId;
    std::string firstNetworkBanner2Id;
    std::string firstNetworkNativeBannerId;
    std::string secondNetworkInterstitialId;
    std::string secondNetworkSdkKey;
    std::string mediationAppKey;
    std::string storeDeveloperId;
    std::string attributionKey;
};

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

    AdKitSettings ads;

    /// The maker's page in the app store.
    std::string developerPageUrl;
    /// The invitation to the players' community.
    std::string communityUrl;
};

} // namespace Roviraz
