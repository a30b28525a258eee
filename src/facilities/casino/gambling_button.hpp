#pragma once

#include "player/interaction/interactable.hpp"

namespace Roviraz {

class AudioSource;
class PlayerInteractor;
class PlayerName;
class TableMoneyCounter;

/// A button on a casino table: each press moves its value from the player's money into the player's stake in the
/// table's pot, and holding it keeps betting, faster and faster.
class GamblingButton final : public Interactable {
public:
    /// A player who holds the button down.
    struct PlayerCoinInteraction {
        Ref<PlayerInteractor> player;
        Ref<PlayerName> playerName;
        /// Game seconds at the press.
        double startTime = 0;
        /// After the first.
        int BetsMadeThisInteraction = 0;

        /// Bets come due as floor(4 t²), t being the seconds since the press.
        bool HasOutstandingBets(double now) const;
    };

    /// Money moved by each bet.
    int value = 5;
    Ref<TableMoneyCounter> tableMoneyCounter;
    /// Found on the object when unset.
    Ref<AudioSource> audioSource;

    Broadcast<> PlaySfx{this, "PlaySfx", &GamblingButton::PlayClick};

    bool CanInteract(Interactor& interactor) override;
    void ServerInteract(Interactor& interactor) override;
    void ServerCancelInteract(Interactor& interactor) override;
    /// On the server: takes the value from the player into the pot, the stake first.
    bool TryPurchase(PlayerInteractor* player, PlayerName* playerName, bool playFeedback);
    void ServerOnPurchase() { PlaySfx(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void PlayClick();

    std::vector<PlayerCoinInteraction> serverInteractions;
};

} // namespace Roviraz
