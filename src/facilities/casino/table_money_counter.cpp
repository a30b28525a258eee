/*
 * Keeps each player's stake in a synced dictionary on the server and derives the pot's total from
 * it after each change. Writing the total runs its hook, which tells the listeners and refreshes
 * the sign. Games close the table with blockers while a round runs, then scale or clear the
 * stakes; cash-outs and the match result pay them back. Payouts empty the stakes before crediting
 * anybody.
 */
#include "facilities/casino/table_money_counter.hpp"

#include "engine/widgets/text.hpp"
#include "match/player_mode_manager.hpp"
#include "match/player_name.hpp"
#include "ui/money_format.hpp"

namespace Roviraz {
namespace {

int ClampToInt(int64_t value) {
    // Cuts to the range of int instead of wrapping round.
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

std::string TableMoneyCounter::FormatMoney(int amount) {
    return Roviraz::FormatMoney(amount);
}

void TableMoneyCounter::OnCreate() {
    if (!moneyText) moneyText = Object().GetInChildren<Text>(Inactive::Include);
    UpdateText(totalMoney);
}

void TableMoneyCounter::OnStartServer() {
    canAddMoneyBlockers.clear();
    totalMoney = 0;
    canAddMoney = true;
    GameManager::OnGameStart().Subscribe(this, &TableMoneyCounter::ServerOnGameStart);
    GameManager::OnWinnerDetermined().Subscribe(this, &TableMoneyCounter::ServerOnWinnerDetermined);
}

void TableMoneyCounter::OnStopServer() {
    GameManager::OnGameStart().Unsubscribe(this);
    GameManager::OnWinnerDetermined().Unsubscribe(this);
}

void TableMoneyCounter::OnUpdate() {
    if (!IsServer()) return;
    // A blocker destroyed without calling RemoveBlocker is dropped here, so it cannot keep the
    // table closed.
    std::erase_if(canAddMoneyBlockers, [](const Ref<Component>& blocker) { return !blocker; });
    canAddMoney = canAddMoneyBlockers.empty();
}

void TableMoneyCounter::AddBlocker(Component& blocker) {
    if (std::ranges::find(canAddMoneyBlockers, Ref<Component>(&blocker)) == canAddMoneyBlockers.end())
        canAddMoneyBlockers.emplace_back(&blocker);
    // At once, so that a second stake in the same frame is refused too.
    canAddMoney = false;
}

void TableMoneyCounter::RemoveBlocker(const Component& blocker) {
    std::erase_if(canAddMoneyBlockers, [&](const Ref<Component>& member) { return !member || member == &blocker; });
    // Opens the table only when no other blocker remains.
    canAddMoney = canAddMoneyBlockers.empty();
}

int TableMoneyCounter::GetPlayerMoney(const PlayerName* player) const {
    if (!player) return 0;
    // The dictionary's key needs a non-const pointer; the player is only looked up, not changed.
    const int* stake = playerMoneyByPlayer.Find(NetRef<PlayerName>(const_cast<PlayerName*>(player)));
    return stake ? *stake : 0;
}

void TableMoneyCounter::ServerSetStake(PlayerName* player, int64_t stake) {
    // An empty stake is removed rather than stored as 0, which keeps every stored stake positive.
    if (stake <= 0)
        playerMoneyByPlayer.Remove(player);
    else
        playerMoneyByPlayer.Set(player, ClampToInt(stake));
}

bool TableMoneyCounter::ServerAddMoney(PlayerName* player, int amount) {
    if (!RequireServer() || !canAddMoney) return false;
    if (amount <= 0) {
        Log::Warning("Attempted to add non-positive amount of money: {}", amount);
        return false;
    }
    if (!player) return false;
    // Added in 64 bits and then cut: 2,000,000,000 twice becomes 2,147,483,647 instead of
    // overflowing.
    ServerSetStake(player, std::max<int64_t>(0, int64_t{GetPlayerMoney(player)} + amount));
    ServerCalculateTotalMoney();
    // Raised after the total is updated, so listeners see the pot with this stake in it.
    ServerOnMoneyAddedEvent(amount);
    return true;
}

bool TableMoneyCounter::ServerRemoveMoney(PlayerName* player, int amount) {
    if (!RequireServer()) return false;
    if (amount <= 0) {
        Log::Warning("Attempted to remove non-positive amount of money: {}", amount);
        return false;
    }
    if (!player || !playerMoneyByPlayer.Find(player)) return false;
    const int stake = std::max(0, GetPlayerMoney(player));
    // Takes no more than is there: removing 30 from a stake of 20 removes the stake and still
    // returns true. Nobody is credited here.
    ServerSetStake(player, stake - std::min(stake, amount));
    ServerCalculateTotalMoney();
    return true;
}

void TableMoneyCounter::ServerCashOutPlayer(PlayerName* player) {
    if (!RequireServer() || !player) return;
    const int stake = GetPlayerMoney(player);
    // Removed before the credit, so that nothing the credit sets off finds the stake still in the
    // pot.
    playerMoneyByPlayer.Remove(player);
    ServerCalculateTotalMoney();
    if (stake > 0) player->ServerCreditWithMoney(stake);
}

void TableMoneyCounter::ServerCashOut() {
    if (!RequireServer()) return;
    // Taken out of the pot first, so that nothing that the credits set off can pay a stake twice.
    const std::vector<Stakes::Entry> stakes(playerMoneyByPlayer.begin(), playerMoneyByPlayer.end());
    ServerResetMoney();
    // A player who has left resolves to null; their stake went with the reset and is paid to
    // nobody.
    for (const Stakes::Entry& stake : stakes)
        if (PlayerName* player = stake.key.Get(); player && stake.value > 0) player->ServerCreditWithMoney(stake.value);
}

void TableMoneyCounter::ServerResetMoney() {
    if (!RequireServer()) return;
    playerMoneyByPlayer.Clear();
    totalMoney = 0;
}

void TableMoneyCounter::ServerApplyMultiplier(float multiplier) {
    if (!RequireServer()) return;
    if (multiplier == 0) return ServerResetMoney();
    if (multiplier < 0) {
        Log::Warning("Attempted to apply non-positive multiplier: {}", multiplier);
        return;
    }
    // Works on a copy, because the dictionary is cleared and refilled with the results.
    std::vector<Stakes::Entry> stakes(playerMoneyByPlayer.begin(), playerMoneyByPlayer.end());
    playerMoneyByPlayer.Clear();
    for (Stakes::Entry& stake : stakes) {
        // A stake of 5 at 1.5 gives 7.5 and is kept as 7; a stake of 1 at 0.5 gives 0 and drops
        // out.
        const double product = std::trunc(double(stake.value) * double(multiplier));
        // Limited while still a double, since converting a value outside the integer's range is
        // undefined.
        const int64_t scaled = int64_t(std::min<double>(product, std::numeric_limits<int>::max()));
        if (scaled > 0) playerMoneyByPlayer.Set(stake.key, ClampToInt(scaled));
    }
    ServerCalculateTotalMoney();
}

void TableMoneyCounter::ServerCalculateTotalMoney() {
    if (!RequireServer()) return;
    // Summed in 64 bits, as several large stakes together can exceed an int.
    int64_t total = 0;
    for (const Stakes::Entry& stake : playerMoneyByPlayer) total += stake.value;
    totalMoney = ClampToInt(total);
}

void TableMoneyCounter::ServerCashOutWinningWagerInvestors(bool agentsWin) {
    if (!RequireServer()) return;
    int64_t losers = 0;
    std::vector<std::pair<PlayerName*, int>> winners;
    for (const Stakes::Entry& stake : playerMoneyByPlayer) {
        PlayerName* player = stake.key.Get();
        const auto* role = player ? player->Object().Get<PlayerModeManager>() : nullptr;
        // A staker who has left, or who has no role, counts among the losers.
        if (!role || role->isAgent != agentsWin)
            losers += stake.value;
        else
            winners.emplace_back(player, stake.value);
    }
    ServerResetMoney();
    const auto count = int64_t(winners.size());
    for (int64_t i = 0; i < count; ++i) {
        // The remainder goes out one unit at a time to the first winners: 100 lost to 3 winners
        // gives 34, 33 and 33. Without winners the loop does not run, so nothing is divided by 0
        // and the losers' stakes go to nobody.
        const int64_t share = losers / count + (i < losers % count ? 1 : 0);
        winners[i].first->ServerCreditWithMoney(ClampToInt(share + winners[i].second));
    }
}

void TableMoneyCounter::ServerOnGameStart() {
    if (!cashOutOnGameStart) return;
    // A closed table means that a round still holds the pot, so it is cleared without paying.
    canAddMoney ? ServerCashOut() : ServerResetMoney();
}

void TableMoneyCounter::ServerOnWinnerDetermined(GameManager::EndReason reason) {
    if (!isGameWinnerWager) return;
    switch (reason) {
    // On TimeUp the players with isAgent set win, on ContrabandFull the others; with no winners
    // each stake goes back.
    case GameManager::EndReason::TimeUp: return ServerCashOutWinningWagerInvestors(true);
    case GameManager::EndReason::ContrabandFull: return ServerCashOutWinningWagerInvestors(false);
    case GameManager::EndReason::NoWinners: return ServerCashOut();
    }
}

void TableMoneyCounter::OnTotalMoneyChanged(int before, int now) {
    // A listener may empty the pot in the middle of this (a game that cashes out); the total's own hook does not run
    // again for that, so the listeners and the sign hear of it here.
    for (;;) {
        OnTotalMoneyChangedEvent(before, now);
        if (totalMoney == now) break;
        // If a listener empties the pot while 0 to 50 is being reported, the next pass reports 50
        // to 0. The loop ends once the total matches the value last reported.
        before = std::exchange(now, totalMoney.Get());
    }
    UpdateText(now);
}

void TableMoneyCounter::UpdateText(int amount) {
    if (moneyText) moneyText->text = amount <= 0 ? "" : FormatMoney(amount);
}

} // namespace Roviraz
