/*
 * Keeps each player's money, wins, stars and arrests in step between the owner's preferences and
 * the host. The owner uploads its stored money and wins once at the start. After that the host
 * changes money directly, and each change comes back through `DeltaMoney` to be stored and shown.
 * Wins, stars and arrests go round instead: the host notes a pending credit, tells the owner, and
 * counts it when the owner's command returns.
 */
#include "match/player_name.hpp"

#include "platform/lobby/steam_client.hpp"
#include "platform/preferences.hpp"
#include "ui/money_ui.hpp"

namespace Roviraz {
namespace {

constexpr std::string_view MoneyPrefsKeyPrefix = "PlayerName.Money";
constexpr std::string_view LifetimeWinsPrefsKeyPrefix = "PlayerName.LifetimeWins";
/// The stored money arrives as a rise too, and is no cause for celebration.
constexpr double MoneyUiGainSuppressDurationOnConnect = 1;
constexpr double MoneyUiDebounceWindow = 0.1;

// Adds in 64 bits so that the sum cannot overflow, then holds it between 0 and the largest int: 30
// with a change of -50 gives 0.
int SaturatingSum(int amount, int change) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{amount} + change, 0, std::numeric_limits<int>::max()));
}

/// Each account of a device has its own values.
std::string KeyFor(std::string_view prefix) {
    const SteamClient& steam = SteamClient::Current();
    return fmt::format("{0}.{1}", prefix, steam.IsInitialized() ? std::to_string(steam.GetSteamID()) : "Local");
}

int Stored(std::string_view prefix) {
    return std::max(PerWorld<Preferences>().GetInt(KeyFor(prefix)), 0);
}

void Store(std::string_view prefix, int value) {
    PerWorld<Preferences>().SetInt(KeyFor(prefix), value);
    PerWorld<Preferences>().Save();
}

void ShowTotal(int money) {
    if (!MoneyUI::Instance()) return;
    MoneyUI::Instance()->SetTotalAmount(money);
    MoneyUI::Instance()->SetEarnedAmount(0);
}

/// Moves as much of `count` as was credited from `pending` to `confirmed`.
void Confirm(int count, int& pending, Synced<int>& confirmed) {
    // With 3 pending, a count of 5 confirms 3 and a negative one confirms nothing, so `pending`
    // never drops below 0.
    const int accepted = std::clamp(count, 0, pending);
    pending -= accepted;
    confirmed += accepted;
}

// Gives 0 for an empty total, as when nobody earned a star or there is only one player.
float Share(int own, int total) {
    return total >= 1 ? static_cast<float>(own) / static_cast<float>(total) : 0;
}

} // namespace

void PlayerName::ServerDispenseMoney(GameManager::EndReason reason, int agents, int smugglers) {
    if (!RequireServer() || reason == GameManager::EndReason::NoWinners) return;
    const bool officersWin = reason == GameManager::EndReason::TimeUp;
    const int players = agents + smugglers;
    // Beating many pays more; so does losing to many.
    const float odds = Share(officersWin ? smugglers : agents, players - 1);
    // Grows slowly with the player count: 2 players give 1, 32 give 2.
    const float crowd = std::pow(static_cast<float>(players) * 0.5f, 0.25f);
    int totalStars = 0;
    int totalArrests = 0;
    // The totals must be complete before the first share is taken, hence two passes.
    for (const PlayerName* player : Instances()) {
        totalStars += player->StarsEarned();
        totalArrests += player->ArrestsEarned();
    }
    for (PlayerName* player : Instances()) {
        const float share =
            player->IsAgent() ? Share(player->ArrestsEarned(), totalArrests) : Share(player->StarsEarned(), totalStars);
        const bool wins = player->IsAgent() == officersWin;
        // With 1 officer and 3 smugglers, `crowd` is about 1.19. If time runs out, `odds` is 1,
        // and an officer with all the arrests gets 59.5 + 150, so 209; a smuggler without stars
        // gets 25.
        player->ServerCreditWithMoney(RoundToInt(wins ? crowd * (50 * odds) + (share * 50 + 100)
                                                      : crowd * (25 * (1 - odds)) + (share * 25 + 25)));
    }
}

void PlayerName::ServerCreditWithMoney(int amount) {
    if (RequireServer()) syncedMoney = SaturatingSum(syncedMoney, amount);
}

void PlayerName::ServerResetMoney() {
    if (!RequireServer()) return;
    // Counts as the upload, so stored money that arrives later is not added on top of the zero.
    hasInitializedMoneyFromClient = true;
    syncedMoney = 0;
}

void PlayerName::ServerCreditWithWin() {
    ++pendingWinCredits;
    TargetCreditWithWin();
}

// Pending rises before the owner is told, so the payout already counts these stars and the
// confirmation finds them.
void PlayerName::ServerCreditWithStars(int count) {
    pendingStarCredits += std::max(count, 0);
    TargetCreditWithStars(count);
}

void PlayerName::ServerCreditWithArrests(int count) {
    pendingArrestCredits += std::max(count, 0);
    TargetCreditWithArrests(count);
}

void PlayerName::UploadStoredValues() {
    // Set before the upload, whose rise would otherwise be shown as a gain.
    suppressMoneyUiGainsUntilTime = Time::Now() + MoneyUiGainSuppressDurationOnConnect;
    CmdSetLifetimeWins(Stored(LifetimeWinsPrefsKeyPrefix));
    CmdSetMoney(Stored(MoneyPrefsKeyPrefix));
}

void PlayerName::ServerTakeStoredMoney(int money) {
    // A payout that came before the upload is kept: the owner is about to store whatever the host says.
    if (!std::exchange(hasInitializedMoneyFromClient, true)) ServerCreditWithMoney(std::max(money, 0));
}

// The first call sets the total. Later ones ignore the number sent and add one win for each
// pending credit.
void PlayerName::ServerTakeLifetimeWins(int wins) {
    if (!std::exchange(hasInitializedLifetimeWinsFromClient, true)) {
        syncedLifetimeWins = std::max(wins, 0);
    } else if (pendingWinCredits > 0) {
        --pendingWinCredits;
        syncedLifetimeWins = SaturatingSum(syncedLifetimeWins, 1);
    }
}

void PlayerName::ServerConfirmStars(int count) {
    Confirm(count, pendingStarCredits, starsSmuggled);
}
void PlayerName::ServerConfirmArrests(int count) {
    Confirm(count, pendingArrestCredits, smugglersArrested);
}

void PlayerName::StoreWin() {
    const int wins = SaturatingSum(Stored(LifetimeWinsPrefsKeyPrefix), 1);
    Store(LifetimeWinsPrefsKeyPrefix, wins);
    CmdSetLifetimeWins(wins);
}

void PlayerName::DeltaMoney(int before, int now) {
    if (IsLocalPlayer()) {
        Store(MoneyPrefsKeyPrefix, now);
        ShowMoneyChange(before, now);
    }
    OnMoneyChanged(now);
}

void PlayerName::ShowMoneyChange(int before, int now) {
    // Rises within the window merge: 100 to 150, then 150 to 170, keeps 100 as the start and shows
    // one gain of 70. Each rise restarts the wait.
    const int start = std::max(moneyGain.IsRunning() ? std::min(pendingMoneyUiStartValue, before) : before, 0);
    moneyGain.Stop();
    // A fall shows the new total at once and drops the gain being gathered.
    if (now <= start || now <= before || Time::Now() < suppressMoneyUiGainsUntilTime) return ShowTotal(now);
    pendingMoneyUiStartValue = start;
    moneyGain = After(MoneyUiDebounceWindow, [start, now] {
        ShowTotal(start);
        if (MoneyUI::Instance()) MoneyUI::Instance()->ShowMoney(now - start);
    });
}

} // namespace Roviraz
