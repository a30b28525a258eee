#pragma once

#include "match/game_manager.hpp"

namespace Roviraz {

class PlayerModeManager;

/// Who a player is, and the player's score. Money and wins live on the owner's device and are uploaded once; from then
/// on the host credits, the owner confirms, and the host accepts no more than it credited.
class PlayerName final : public NetComponent, public Registry<PlayerName>, public LocalPlayerSingleton<PlayerName> {
public:
    static constexpr size_t LongestName = 32;

    /// On every peer, with the new value.
    Event<std::string> OnPlayerNameChanged;
    Event<int> OnPingChanged, OnLifetimeWinsChanged, OnMoneyChanged, OnStarsSmuggledChanged, OnSmugglersArrestedChanged;

    /// Chosen by its owner: draw it through `LiteralText`.
    Synced<std::string> playerName{this, "Null", &PlayerName::DeltaPlayerName};
    /// As the owner reported it; nothing is granted by it.
    Synced<uint64_t> steamId{this};
    Synced<int> pingMs{this, 0, &PlayerName::DeltaPingMs};
    Synced<int> syncedLifetimeWins{this, 0, &PlayerName::DeltaLifetimeWins};
    Synced<int> syncedMoney{this, 0, &PlayerName::DeltaMoney};
    /// In this match.
    Synced<int> starsSmuggled{this, 0, &PlayerName::DeltaStarsSmuggled};
    Synced<int> smugglersArrested{this, 0, &PlayerName::DeltaSmugglersArrested};
    /// The owner flips it with the comma key.
    Synced<bool> isMerrow{this};

    Command<std::string, uint64_t> CmdSetPlayerName{this, "CmdSetPlayerName", &PlayerName::ServerSetPlayerName};
    Command<int> CmdSetPingMs{this, "CmdSetPingMs", &PlayerName::ServerSetPingMs};
    Command<bool> CmdSetIsMerrow{this, "CmdSetIsMerrow", &PlayerName::ServerSetIsMerrow};
    Command<> CmdResetStarsSmuggled{this, "CmdResetStarsSmuggled", &PlayerName::ServerResetStarsSmuggled};
    Command<> CmdResetSmugglersArrested{this, "CmdResetSmugglersArrested", &PlayerName::ServerResetSmugglersArrested};
    Command<int> CmdSetMoney{this, "CmdSetMoney", &PlayerName::ServerTakeStoredMoney};
    Command<int> CmdSetLifetimeWins{this, "CmdSetLifetimeWins", &PlayerName::ServerTakeLifetimeWins};
    Command<int> CmdAddStarsSmuggled{this, "CmdAddStarsSmuggled", &PlayerName::ServerConfirmStars};
    Command<int> CmdAddSmugglersArrested{this, "CmdAddSmugglersArrested", &PlayerName::ServerConfirmArrests};

    /// From developers only.
    Command<> CmdDevBeginBoarding{this, "CmdDevBeginBoarding",
                                  &PlayerName::ServerDevCall<&GameManager::ServerBeginBoarding>};
    Command<> CmdDevEndBoarding{this, "CmdDevEndBoarding", &PlayerName::ServerDevCall<&GameManager::ServerEndBoarding>};
    Command<> CmdDevEndGameCopsWin{this, "CmdDevEndGameCopsWin",
                                   &PlayerName::ServerDevCall<&GameManager::ServerTimeWarpEndGameCopsWin>};
    Command<> CmdDevEndGameSmugglersWin{this, "CmdDevEndGameSmugglersWin",
                                        &PlayerName::ServerDevCall<&GameManager::ServerTimeWarpEndGameSmugglersWin>};
    Command<> CmdDevEndGameNoWinners{this, "CmdDevEndGameNoWinners",
                                     &PlayerName::ServerDevCall<&GameManager::ServerEndGameNoWinners>};
    Command<> CmdDevResetMoney{this, "CmdDevResetMoney", &PlayerName::ServerDevResetMoney};
    Command<int> CmdDevCreditAllPlayers{this, "CmdDevCreditAllPlayers", &PlayerName::ServerDevCreditAllPlayers};
    Command<std::string> CmdDevSpawnInteractable{this, "CmdDevSpawnInteractable",
                                                 &PlayerName::ServerDevSpawnInteractable};

    /// After one has joined or left `Instances()`.
    static Event<>& OnInstancesChanged();
    /// The end-of-match payout, for a match with players on both sides.
    static void ServerDispenseMoney(GameManager::EndReason reason, int agents, int smugglers);

    bool IsAgent() const;
    int Money() const { return syncedMoney; }
    int LifetimeWins() const { return syncedLifetimeWins; }

    /// A negative amount debits, but never below 0.
    void ServerCreditWithMoney(int amount);
    void ServerResetMoney();
    void ServerCreditWithWin();
    void ServerCreditWithStars(int count);
    void ServerCreditWithArrests(int count);

private:
    Targeted<> TargetCreditWithWin{this, "TargetCreditWithWin", &PlayerName::StoreWin};
    Targeted<int> TargetCreditWithStars{this, "TargetCreditWithStars", &PlayerName::ConfirmStars};
    Targeted<int> TargetCreditWithArrests{this, "TargetCreditWithArrests", &PlayerName::ConfirmArrests};

    void OnCreate() override;
    void OnStartClient() override;
    void OnStartLocalPlayer() override;
    void OnStopLocalPlayer() override;
    void OnStopClient() override;
    void OnStopServer() override;
    void OnUpdate() override;

    void DeltaPlayerName() { OnPlayerNameChanged(playerName); }
    void DeltaPingMs() { OnPingChanged(pingMs); }
    void DeltaLifetimeWins() { OnLifetimeWinsChanged(syncedLifetimeWins); }
    void DeltaStarsSmuggled() { OnStarsSmuggledChanged(starsSmuggled); }
    void DeltaSmugglersArrested() { OnSmugglersArrestedChanged(smugglersArrested); }
    void ServerSetPlayerName(const std::string& name, uint64_t id);
    void ServerSetPingMs(int ping) { pingMs = ping; }
    void ServerSetIsMerrow(bool value) { isMerrow = value; }
    void ServerResetStarsSmuggled() { starsSmuggled = 0; }
    void ServerResetSmugglersArrested() { smugglersArrested = 0; }
    void UpdatePingMs();

    static bool IsAuthorizedForDevCommands(const Connection& sender);
    template <void (GameManager::*Operation)()>
    void ServerDevCall(Connection& sender) {
        if (IsAuthorizedForDevCommands(sender) && GameManager::Instance()) (GameManager::Instance()->*Operation)();
    }
    void ServerDevResetMoney(Connection& sender);
    void ServerDevCreditAllPlayers(Connection& sender, int amount);
    void ServerDevSpawnInteractable(Connection& sender, const std::string& templateName);

    // Money and credits, in player_name_money.cpp.
    void UploadStoredValues();
    void ServerTakeStoredMoney(int money);
    void ServerTakeLifetimeWins(int wins);
    void ServerConfirmStars(int count);
    void ServerConfirmArrests(int count);
    void StoreWin();
    void ConfirmStars(int count) { CmdAddStarsSmuggled(count); }
    void ConfirmArrests(int count) { CmdAddSmugglersArrested(count); }
    void DeltaMoney(int before, int now);
    void ShowMoneyChange(int before, int now);
    /// With the credits that are still on their round trip.
    int StarsEarned() const { return starsSmuggled + pendingStarCredits; }
    int ArrestsEarned() const { return smugglersArrested + pendingArrestCredits; }

    Ref<PlayerModeManager> pmm;
    bool serverInit = false;
    bool hasInitializedMoneyFromClient = false;
    bool hasInitializedLifetimeWinsFromClient = false;
    int pendingWinCredits = 0;
    int pendingStarCredits = 0;
    int pendingArrestCredits = 0;

    bool isMerrowLocal = false;
    double suppressMoneyUiGainsUntilTime = 0;
    /// The money before the rises that `moneyGain` is gathering.
    int pendingMoneyUiStartValue = 0;
    Task moneyGain;
    Task pingReport;
};

} // namespace Roviraz
