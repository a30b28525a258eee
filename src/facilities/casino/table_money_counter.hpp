#pragma once

#include "match/game_manager.hpp"
#include "replication/synced_dictionary.hpp"

namespace Roviraz {

class PlayerName;
class Text;

/// The pot of one casino table: what each player has staked there, kept by the host, and the total that every peer
/// shows on the table's sign. Money reaches it only from a player's own, and leaves it only back to players.
class TableMoneyCounter final : public NetComponent {
public:
    using Stakes = SyncedDictionary<NetRef<PlayerName>, int>;

    /// At the start of a match, give every stake back (or clear the pot while a round holds it).
    bool cashOutOnGameStart = true;
    /// Settle the stakes on the result of the match.
    bool isGameWinnerWager = false;
    /// Found among the children when unset.
    Ref<Text> moneyText;

    Synced<int> totalMoney{this, 0, &TableMoneyCounter::OnTotalMoneyChanged};
    Synced<bool> canAddMoney{this, true};
    /// Every stake is above 0; a key stays after its player has left, until the next cash-out or reset.
    Stakes playerMoneyByPlayer{this};

    /// (before, now), on every peer, from the total's hook.
    Event<int, int> OnTotalMoneyChangedEvent;
    /// On the server, with the amount of each stake that was taken.
    Event<int> ServerOnMoneyAddedEvent;

    /// "$1,234" under an English locale, as the HUD shows money too.
    static std::string FormatMoney(int amount);

    int TotalMoney() const { return totalMoney; }
    bool CanAddMoney() const { return canAddMoney; }
    const Stakes& PlayerMoneyByPlayer() const { return playerMoneyByPlayer; }
    /// On the server: while any member lives, nothing may be staked.
    std::vector<Ref<Component>>& CanAddMoneyBlockers() { return canAddMoneyBlockers; }
    void AddBlocker(Component& blocker);
    void RemoveBlocker(const Component& blocker);
    int GetPlayerMoney(const PlayerName* player) const;

    /// The caller takes the player's own money.
    bool ServerAddMoney(PlayerName* player, int amount);
    bool ServerRemoveMoney(PlayerName* player, int amount);
    void ServerCashOutPlayer(PlayerName* player);
    /// Every stake back to its player.
    void ServerCashOut();
    /// Nobody is paid.
    void ServerResetMoney();
    /// Every stake times `multiplier`, cut toward zero; 0 clears the pot.
    void ServerApplyMultiplier(float multiplier);
    void ServerCalculateTotalMoney();
    /// The losers' stakes, shared among the winners, on top of their own.
    void ServerCashOutWinningWagerInvestors(bool agentsWin);
    void UpdateText(int amount);

private:
    void OnCreate() override;
    void OnStartClient() override { UpdateText(totalMoney); }
    void OnStartServer() override;
    void OnStopServer() override;
    void OnUpdate() override;

    void OnTotalMoneyChanged(int before, int now);
    void ServerOnGameStart();
    void ServerOnWinnerDetermined(GameManager::EndReason reason);
    void ServerSetStake(PlayerName* player, int64_t stake);

    std::vector<Ref<Component>> canAddMoneyBlockers;
};

} // namespace Roviraz
