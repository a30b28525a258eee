#include "ui/tab_menu_player.hpp"

#include "engine/widgets/button.hpp"
#include "engine/widgets/localisation.hpp"
#include "engine/widgets/text.hpp"
#include "helpers/tov_cache.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "net/developer/developer_gate.hpp"
#include "net/steam_transport/tov_glint_steamworks.hpp"
#include "replication/connection.hpp"
#include "ui/money_format.hpp"

namespace Roviraz {

void TabMenuPlayer::Show(PlayerName& player) {
    playerName = player;
    player.OnPlayerNameChanged.Subscribe(this, [this] { WriteCells(); });
    for (Event<int>* changed : {&player.OnPingChanged, &player.OnLifetimeWinsChanged, &player.OnMoneyChanged,
                                &player.OnStarsSmuggledChanged, &player.OnSmugglersArrestedChanged})
        changed->Subscribe(this, [this] { WriteCells(); });
    if (PlayerModeManager* role = player.Object().Get<PlayerModeManager>())
        role->IsAgentChanged.Subscribe(this, [this] { WriteCells(); });
    PerWorld<Localisation>().onLocaleChanged.Subscribe(this, &TabMenuPlayer::WriteCells);
    WriteCells();

    const auto offer = [&](Button* button, void (TabMenuPlayer::*handler)()) {
        if (!button) return;
        button->Object().SetActive(player.IsServer() && !player.IsLocalPlayer());
        button->onClick.Subscribe(this, handler);
    };
    offer(kickButton, &TabMenuPlayer::OnKickButtonClicked);
    offer(banButton, &TabMenuPlayer::OnBanButtonClicked);
}

PlayerName* TabMenuPlayer::GetPlayerName() const {
    return playerName;
}

void TabMenuPlayer::WriteCells() {
    if (!playerName) return;
    const auto write = [](Text* cell, const auto& value) {
        if (cell) cell->text = fmt::to_string(value);
    };
    write(nameText, LiteralText(playerName->playerName.Get(), PlayerName::LongestName));
    write(pingText, playerName->pingMs.Get());
    write(arrestsText, playerName->smugglersArrested.Get());
    write(starsText, playerName->starsSmuggled.Get());
    write(winsText, playerName->LifetimeWins());
    write(moneyText, FormatMoney(playerName->Money()));
    if (nameText) nameText->color = playerName->IsAgent() ? agentColor : smugglerColor;
}

void TabMenuPlayer::OnKickButtonClicked() {
    if (Connection* connection = playerName ? playerName->Owner() : nullptr) connection->Disconnect();
}

void TabMenuPlayer::OnBanButtonClicked() {
    const Connection* connection = playerName ? playerName->Owner() : nullptr;
    const std::optional<uint64_t> account = connection ? SteamIdOf(*connection) : std::nullopt;
    OnKickButtonClicked();
    if (auto* transport = TovCache::Object<TovGlintSteamworks>(); transport && account)
        transport->blacklist.insert(*account);
}

} // namespace Roviraz
