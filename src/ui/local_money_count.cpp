/*
 * Polls the local player's money on every update, and leaves the text blank while there is no
 * local player.
 */
#include "ui/local_money_count.hpp"

#include "engine/widgets/text.hpp"
#include "match/player_name.hpp"
#include "ui/money_format.hpp"

namespace Roviraz {

void LocalMoneyCount::OnUpdate() {
    const PlayerName* player = PlayerName::LocalPlayerInstance();
    Object().Get<Text>()->text = player ? FormatMoney(player->Money()) + " A.S.S.wipes" : "";
}

} // namespace Roviraz
