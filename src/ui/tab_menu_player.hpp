#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"

namespace Roviraz {

class Button;
class PlayerName;
class Text;

/// One player's row of the scoreboard, which keeps itself up to date. The host can kick and ban from it.
class TabMenuPlayer final : public Component {
public:
    Color agentColor;
    Color smugglerColor;
    /// Any of these may be missing.
    Ref<Text> nameText, pingText, arrestsText, starsText, winsText, moneyText;
    Ref<Button> kickButton, banButton;

    /// Ties a new row to its player.
    void Show(PlayerName& player);
    PlayerName* GetPlayerName() const;

private:
    void WriteCells();
    void OnKickButtonClicked();
    /// Where the player has proved no account, a ban is only a kick.
    void OnBanButtonClicked();

    Ref<PlayerName> playerName;
};

} // namespace Roviraz
