/*
 * Holds one lobby's details for the browser and passes a click on to
 * SteamJoinFriendsThroughOverlay. The setters keep the value and copy it to a text widget if there
 * is one, so the name must be set before SetVersionMismatch wraps it in red.
 */
#include "net/menu/join_button_prefab.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/text.hpp"
#include "helpers/activation.hpp"
#include "helpers/parse_number.hpp"
#include "net/lobbies/steam_join_friends_through_overlay.hpp"
#include "net/menu/main_menu_singleton.hpp"
#include "platform/settings.hpp"
#include "ui/audio_singleton.hpp"

namespace Roviraz {

void JoinButtonPrefab::OnCreate() {
    buttonComponent = Object().Get<Button>();
    if (buttonComponent) buttonComponent->onClick.Subscribe(this, &JoinButtonPrefab::Join);
}

void JoinButtonPrefab::SetLobbyName(std::string name) {
    lobbyName = std::move(name);
    if (lobbyNameText) lobbyNameText->text = lobbyName;
}

void JoinButtonPrefab::SetPlayerCount(int count) {
    playerCount = count;
    if (playerCountText) playerCountText->text = std::to_string(count);
}

std::optional<int> JoinButtonPrefab::TryGetVersion(std::string_view version) {
    constexpr std::string_view Digits = "0123456789";
    // Without a digit the search gives npos, which std::min cuts to the length; the text becomes
    // empty and yields no number. "v12.3" yields 12.
    version.remove_prefix(std::min(version.find_first_of(Digits), version.size()));
    return ParseNumber<int>(version.substr(0, version.find_first_not_of(Digits)));
}

void JoinButtonPrefab::SetVersionMismatch(std::string_view hostVersion) {
    const std::optional<int> host = TryGetVersion(hostVersion), own = TryGetVersion(PerWorld<Settings>().version);
    const char* suffix = " (Wrong version)";
    // Host 12 against own 10 reads "Future version". Versions that differ only after the first
    // number, such as 1.2 and 1.3, keep "Wrong version".
    if (host && own && *host != *own) suffix = *own < *host ? " (Future version)" : " (Past version)";
    // A row that is made in a closed browser has not been created yet.
    if (auto* button = Object().Get<Button>()) button->interactable = false;
    SetShown(joinControl, false);
    SetLobbyName(fmt::format("<color=\"red\">{}{}</color>", lobbyName, suffix));
}

void JoinButtonPrefab::Join() {
    auto* lobbies = SteamJoinFriendsThroughOverlay::Instance();
    // An id of 0 means that the row has not been given a lobby.
    if (lobbyId == 0 || !lobbies) return;
    lobbies->JoinLobby(lobbyId);
    AudioSingleton::PlayClickSfx();
    if (auto* menu = MainMenuSingleton::Instance()) menu->Object().SetActive(false);
}

} // namespace Roviraz
