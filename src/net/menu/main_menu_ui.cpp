/*
 * Each button handler passes its request on to another object: sessions to
 * `NetworkingInitializer`, lobby joins to the Steam overlay helper, settings to the escape menu,
 * and the phone buttons to the ad kit. A join takes one of two paths, by lobby code when Steam is
 * initialized and by local port when it is not. Both read the same text field through
 * `TypedDigits`.
 */
#include "net/menu/main_menu_ui.hpp"

#include "ads/ads_manager.hpp"

#include "engine/input/input.hpp"
#include "engine/widgets/text.hpp"
#include "helpers/parse_number.hpp"
#include "helpers/tov_cursor.hpp"
#include "net/lobbies/steam_create_lobby_for_server.hpp"
#include "net/lobbies/steam_join_friends_through_overlay.hpp"
#include "net/networking_initializer.hpp"
#include "platform/desktop.hpp"
#include "platform/lobby/steam_client.hpp"
#include "platform/settings.hpp"
#include "ui/audio_singleton.hpp"
#include "ui/tov_cursor_net_debug.hpp"

namespace Roviraz {
namespace {

/// Well over the twenty digits of the largest code, so that what is cut could not have been one.
constexpr size_t MostPastedDigits = 32;

void CloseEscapeMenu() {
    if (auto* escapeMenu = TovCursorNetDebug::Instance()) escapeMenu->escapeMenuOpen = false;
}

} // namespace

// The cursor keeps a collection of its users, so this entry must be taken out again in
// `OnDisable`, or the cursor would stay claimed by a closed menu.
void MainMenuUI::OnEnable() {
    if (auto* cursor = TovCursor::Instance()) cursor->CursorUsers.Add(this);
    CloseEscapeMenu();
}

void MainMenuUI::OnDisable() {
    if (auto* cursor = TovCursor::Instance()) cursor->CursorUsers.Remove(this);
    CloseEscapeMenu();
}

void MainMenuUI::CreateGame(int mode) {
    // `EnqueueHost` carries just an address and a port, so the mode travels through this shared
    // value. It is set before the request is queued.
    SteamCreateLobbyForServer::hostLobbyMode() = mode;
    NetworkingInitializer* initializer = NetworkingInitializer::Instance();
    if (!initializer) return;
    initializer->EnqueueHost("localhost", PerWorld<Settings>().port);
    AudioSingleton::PlayClickSfx();
}

void MainMenuUI::JoinGame() {
    if (!NetworkingInitializer::Instance()) return;
    if (SteamClient::Current().IsInitialized())
        JoinByLobbyCode();
    else
        JoinByPort();
}

// Typed digits win over the clipboard, which is read when the field gives no number. A typed 0
// does count as a number, so the clipboard is left alone and the join is then dropped. What was
// pasted is shown in the field, even if it turns out to be no usable code.
void MainMenuUI::JoinByLobbyCode() {
    std::optional<uint64_t> code = ParseNumber<uint64_t>(TypedDigits());
    if (!code) {
        const std::string pasted = SanitizeNumber(Input::Current().Clipboard()).substr(0, MostPastedDigits);
        if (joinCodeText) joinCodeText->text = pasted;
        code = ParseNumber<uint64_t>(pasted);
    }
    if (code.value_or(0) == 0) return;
    if (auto* lobbies = SteamJoinFriendsThroughOverlay::Instance()) lobbies->JoinLobby(*code);
    // This switches off the whole menu object, so `MainMenuSingleton` also runs its `OnDisable`
    // and ends the host behind the menu. `JoinByPort` needs no such line, because queuing a
    // request closes the menu.
    Object().SetActive(false);
    AudioSingleton::PlayClickSfx();
}

void MainMenuUI::JoinByPort() {
    // The settings keep it, since this menu goes with the level.
    uint16_t& port = PerWorld<Settings>().port;
    // Typing 7778 makes that the port from now on, while a field without a valid 16-bit number
    // keeps the previous one.
    port = ParseNumber<uint16_t>(TypedDigits()).value_or(port);
    // `JoinGame` has already checked that the instance exists.
    NetworkingInitializer::Instance()->EnqueueClient("localhost", port);
    AudioSingleton::PlayClickSfx();
}

void MainMenuUI::OpenSettings() {
    auto* escapeMenu = TovCursorNetDebug::Instance();
    if (!escapeMenu) return;
    // `CloseEscapeMenu` clears this flag again when the menu closes.
    escapeMenu->escapeMenuOpen = true;
    AudioSingleton::PlayClickSfx();
}

void MainMenuUI::MoreGames() {
    Desktop::OpenInBrowser(PerWorld<Settings>().developerPageUrl);
}

void MainMenuUI::PlayBtnClicked() {
    AdsManager::PlayAd();
}

void MainMenuUI::PauseBtnClicked() {
    AdsManager::Interstitial_Ad();
}

void MainMenuUI::RateUs() {
    AdsManager::Rate_Us();
}

void MainMenuUI::PrivacyPolicy() {
    AdsManager::Privacy_Policy(PerWorld<Settings>().ads.privacyPolicyUrl);
}

void MainMenuUI::QuitGame() {
    AudioSingleton::PlayClickSfx();
    GetWorld().quitRequested = true;
}

// Everything but 0 to 9 is dropped wherever it stands, so "Code: 109-775" becomes "109775" and
// "-5" becomes "5". The result may be empty.
std::string MainMenuUI::SanitizeNumber(std::string_view input) {
    std::string digits(input);
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    return digits;
}

std::string MainMenuUI::TypedDigits() const {
    return joinCodeText ? SanitizeNumber(joinCodeText->text) : std::string();
}

} // namespace Roviraz
