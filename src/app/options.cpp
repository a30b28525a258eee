/*
 * Turns the command line and the environment into an Options value. ParseOptions first writes the
 * defaults that depend on the machine, then has each Add function bind its options to fields of
 * the settings, and finally parses, which overwrites just the fields that were given. OptionGroup
 * gives every option declared through it a help heading and an environment twin. Help, the version
 * and errors all leave the parser as exceptions and end as an exit code.
 */
#include "app/options.hpp"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

namespace Roviraz {
namespace {

// An unset variable and an empty one both give an empty string, so callers need only one test.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// XDG_DATA_HOME wins over HOME: with HOME=/home/ann alone the result is
// /home/ann/.local/share/roviraz. With neither it is empty, and SetUpWorld then leaves the
// preferences unopened.
std::string DefaultDataFolder() {
    if (std::string data = Environment("XDG_DATA_HOME"); !data.empty()) return data + "/roviraz";
    if (std::string home = Environment("HOME"); !home.empty()) return home + "/.local/share/roviraz";
    return {};
}

// An account without an entry in the user database gives null, and the name then stays the default
// of Settings.
std::string LoginName() {
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_name : Settings{}.personaName;
}

/// Declares each option under a heading, together with its environment twin: --no-steam is also ROVIRAZ_NO_STEAM.
struct OptionGroup {
    // The group is passed by value, but this reference makes every copy declare its options on the
    // same parser.
    CLI::App& app;
    std::string heading;

    CLI::Option* Flag(const std::string& name, bool& value, const std::string& help) {
        return Finish(app.add_flag("--" + name, value, help), name);
    }

    template <class T>
    CLI::Option* Value(const std::string& name, T& value, const std::string& help) {
        return Finish(app.add_option("--" + name, value, help), name);
    }

    // Takes one argument per use and splits it at commas, so "--developers a,b +connect_lobby 12"
    // gives two developers and leaves the other words to the positional arguments.
    template <class T>
    CLI::Option* List(const std::string& name, std::vector<T>& values, const std::string& help) {
        return Value(name, values, help)->delimiter(',')->allow_extra_args(false);
    }

    // Port 0 is refused. The empty description keeps the range out of the help, and the default
    // shown there is the value the field holds when this runs.
    CLI::Option* Port(const std::string& name, std::uint16_t& value, const std::string& help) {
        return Value(name, value, help)->check(CLI::Range(1, 65535).description(""))->capture_default_str();
    }

    // Each option declared through the group ends here. "lobby-port" becomes ROVIRAZ_LOBBY_PORT,
    // which the parser reads only when the option is not on the command line.
    CLI::Option* Finish(CLI::Option* option, const std::string& name) {
        std::string twin = "ROVIRAZ_";
        for (char letter : name) twin += letter == '-' ? '_' : static_cast<char>(std::toupper(letter));
        return option->envname(twin)->group(heading);
    }
};

void AddGameOptions(OptionGroup group, Settings& settings) {
    group.Value("name", settings.personaName,
                "Your name in the lobby service, which other players see; by default your login name");
    group.Value("data", settings.dataFolder,
                "The folder for preferences and accounts; by default $XDG_DATA_HOME/roviraz");
    group.Flag("phone", settings.phone, "Run as the phone build, with touch controls");
    group.Value("community-page", settings.communityUrl, "The address that the menu's Community button opens");
    group.Value("developer-page", settings.developerPageUrl, "The address that the menu's More Games button opens");
}

void AddWindowOptions(OptionGroup group, Options& options) {
    const auto pixels = CLI::Range(200, 8192).description("");
    group.Value("width", options.width, "The window's width")->check(pixels)->capture_default_str();
    group.Value("height", options.height, "The window's height")->check(pixels)->capture_default_str();
    group.Flag("fullscreen", options.fullscreen, "Fill the screen");
    // Only these two names can be typed. RenderTier::Automatic has no name, so it is chosen by
    // leaving the option out.
    const std::map<std::string, RenderTier> tiers{{"low", RenderTier::Software}, {"high", RenderTier::Full}};
    group.Value("graphics", options.tier, "By default high on a graphics card and low without one")
        ->transform(CLI::CheckedTransformer(tiers).description(""))
        ->type_name("low|high");
    group.Flag("quit-at-menu", options.quitAtMenu, "Say so and quit once the menu is shown, to time the start");
}

void AddNetworkOptions(OptionGroup group, Settings& settings) {
    group.Flag("no-steam", settings.noSteam, "Switch the lobby service off, and host and join by port");
    group.Port("port", settings.port, "The port to host on without the lobby service");
    group.List("lobby-addresses", settings.lobbyAddresses,
               "Where to look for lobbies, separated by commas; by default this machine and each local network");
    group.Port("lobby-port", settings.lobbyPort, "The first of the 16 UDP ports on which lobbies are hosted");
}

void AddStatisticsOptions(OptionGroup group, Settings& settings) {
    group.Value("statistics-host", settings.statisticsHost, "The server that lobby statistics go to; by default none");
    group.Port("statistics-port", settings.statisticsPort, "Its HTTPS port");
    group.Value("statistics-key", settings.statisticsKey, "The AES-256 key shared with it, in Base64");
    group.Value("statistics-iv", settings.statisticsIv, "The initialisation vector shared with it, in Base64");
    group.Value("certificate-file", settings.certificateFile, "Certificates to trust in place of the system's");
}

// Only the backend's name is checked here. Addresses, unit ids and keys are stored as typed.
void AddAdKitOptions(OptionGroup group, AdKitSettings& ads) {
    group.Value("ads-backend", ads.backend, "With --phone: \"none\" shows no network ads, \"test\" marked test ads")
        ->check(CLI::IsMember({"none", "test"}))
        ->capture_default_str();
    group.Value("ads-package-id", ads.packageId, "This game's package identifier in the store")->capture_default_str();
    group.Value("ads-configuration", ads.configurationUrl, "The remote ad configuration's HTTPS address");
    group.Value("ads-ip-echo", ads.ipEchoUrl, "A service that answers with the caller's IP address");
    group.Value("ads-geolocation", ads.geolocationUrl, "A service that answers an IP address with its country");
    group.Value("ads-promotions", ads.promotionDescriptorUrl, "The cross-promotion catalogue of images");
    group.Value("ads-promotion-videos", ads.promotionVideoDescriptorUrl, "The cross-promotion catalogue of videos");
    group.Value("ads-store-app-page", ads.storeAppPageUrl, "The store's app page, ending in id=");
    group.Value("ads-store-developer-page", ads.storeDeveloperPageUrl, "The store's developer page, ending in id=");
    group.Value("ads-store-web", ads.storeWebUrl, "The store's web address, before /store/apps/details");
    group.Value("ads-alternative-store", ads.alternativeStoreUrl, "The alternative store's app link");
    group.Value("privacy-policy", ads.privacyPolicyUrl, "The address that the menu's Privacy button opens");
    group.Value("ads-first-interstitial", ads.firstNetworkInterstitialId, "The first network's interstitial unit");
    group.Value("ads-first-banner", ads.firstNetworkBannerId, "The first network's top or left banner unit");
    group.Value("ads-first-banner-2", ads.firstNetworkBanner2Id, "The first network's right banner unit");
    group.Value("ads-first-native", ads.firstNetworkNativeBannerId, "The first network's medium rectangle unit");
    group.Value("ads-second-interstitial", ads.secondNetworkInterstitialId, "The second network's interstitial unit");
    group.Value("ads-second-key", ads.secondNetworkSdkKey, "The second network's SDK key");
    group.Value("ads-mediation-key", ads.mediationAppKey, "The mediation network's app key");
    group.Value("ads-store-developer-id", ads.storeDeveloperId, "The publisher's store account, for cross-promotion");
    group.Value("ads-attribution-key", ads.attributionKey, "The attribution service's key");
}

void AddDeveloperOptions(OptionGroup group, Settings& settings) {
    group.Flag("editor", settings.editor, "Work as inside the editor: the developer tools are on");
    group.List("developers", settings.developers, "The developers' account ids, separated by commas");
    group.Value("app-version", settings.version, "The version to show to other peers");
    // Kept in a variable because the two flags below refer to it: --record or --replay without
    // --replay-file is an error, and so is giving both flags together.
    CLI::Option* file = group.Value("replay-file", settings.replayFile, "The file for --record and --replay");
    CLI::Option* record = group.Flag("record", settings.record, "Record what a joined session receives")->needs(file);
    group.Flag("replay", settings.replay, "Play a recording back in place of joining")->needs(file)->excludes(record);
}

} // namespace

Options ParseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& errors) {
    Options options;
    Settings& settings = options.settings;
    // These must come before parsing, or they would overwrite what the player asked for.
    settings.dataFolder = DefaultDataFolder();
    settings.personaName = LoginName();

    CLI::App app{"Roviraz, a party game of airport smuggling.", "roviraz"};
    app.get_formatter()->column_width(62);
    app.set_version_flag("--version", "Roviraz " ROVIRAZ_VERSION);
    // Collects the words that belong to no option, here a lobby command and its code.
    app.add_option("arguments", settings.arguments, "\"+connect_lobby CODE\" joins a lobby at once");
    AddGameOptions({app, "Game"}, settings);
    AddWindowOptions({app, "Window"}, options);
    AddNetworkOptions({app, "Network"}, settings);
    AddStatisticsOptions({app, "Statistics"}, settings);
    AddAdKitOptions({app, "Phone ad kit"}, settings.ads);
    AddDeveloperOptions({app, "Development"}, settings);

    try {
        app.parse(argc, argv);
        // Only the first word must start with a plus, since the code after "+connect_lobby" has
        // none. A stray word such as "fullscreen" in first place is reported like any other parse
        // error.
        if (!settings.arguments.empty() && !settings.arguments.front().starts_with('+'))
            throw CLI::ExtrasError({settings.arguments.front()});
    } catch (const CLI::ParseError& error) {
        // The parser prints the help, the version or the complaint and returns 0 for the first
        // two. Its various error codes all become 2, which keeps them apart from the 1 that main
        // returns when the game throws.
        options.exitCode = app.exit(error, out, errors) == 0 ? 0 : 2;
    }
    return options;
}

} // namespace Roviraz
