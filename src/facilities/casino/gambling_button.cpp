/*
 * Takes bets from players who press or hold a button. A press buys one bet at once and records the
 * player and the time; while that record lasts, the server's updates buy further bets at a growing
 * pace, until the press is cancelled. Both ways go through TryPurchase, which checks CanInteract
 * again before any money moves.
 */
#include "facilities/casino/gambling_button.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "facilities/casino/table_money_counter.hpp"
#include "facilities/player_name_of.hpp"
#include "match/player_name.hpp"
#include "player/interaction/player_interactor.hpp"

namespace Roviraz {

bool GamblingButton::PlayerCoinInteraction::HasOutstandingBets(double now) const {
    const double t = now - startTime;
    // The number owed grows with the square of the time held: 1 after half a second, 4 after one
    // second, 16 after two. The bet made by the press itself is not counted.
    return BetsMadeThisInteraction < std::floor(4 * t * t);
}

void GamblingButton::OnCreate() {
    if (!audioSource) audioSource = Object().Get<AudioSource>();
}

bool GamblingButton::CanInteract(Interactor& interactor) {
    if (!tableMoneyCounter || !tableMoneyCounter->CanAddMoney()) return false;
    const PlayerName* name = PlayerNameOf(interactor);
    return name && name->Money() >= value;
}

void GamblingButton::ServerInteract(Interactor& interactor) {
    auto* player = dynamic_cast<PlayerInteractor*>(&interactor);
    PlayerName* name = PlayerNameOf(interactor);
    if (!name || !TryPurchase(player, name, true)) return;
    // One record for each player: a new press restarts the clock instead of adding a second stream
    // of bets.
    std::erase_if(serverInteractions, [&](const PlayerCoinInteraction& held) { return held.player == player; });
    serverInteractions.push_back({player, name, Time::Now()});
    SetResting(false);
}

void GamblingButton::ServerCancelInteract(Interactor& interactor) {
    std::erase_if(serverInteractions, [&](const PlayerCoinInteraction& held) { return held.player == &interactor; });
}

bool GamblingButton::TryPurchase(PlayerInteractor* player, PlayerName* playerName, bool playFeedback) {
    if (!player || !playerName || !CanInteract(*player)) return false;
    // The stake is taken before the money, so that a pot that refuses it costs the player nothing.
    if (!tableMoneyCounter->ServerAddMoney(playerName, value)) return false;
    playerName->ServerCreditWithMoney(-value);
    if (playFeedback) ServerOnPurchase();
    return true;
}

void GamblingButton::OnUpdate() {
    // Only a player's press gives it bets to take.
    if (serverInteractions.empty()) return SetResting(true);
    if (!IsServer() || !tableMoneyCounter || !tableMoneyCounter->CanAddMoney()) return;
    // A player or name that vanished during the hold must go before the loop below uses it.
    std::erase_if(serverInteractions,
                  [](const PlayerCoinInteraction& held) { return !held.player || !held.playerName; });
    bool anyBet = false;
    const double now = Time::Now();
    for (PlayerCoinInteraction& held : serverInteractions) {
        // A refused purchase ends this player's turn for the frame but keeps the record, so the
        // bets still owed are tried again on a later update.
        while (held.HasOutstandingBets(now) && TryPurchase(held.player, held.playerName, false)) {
            ++held.BetsMadeThisInteraction;
            anyBet = true;
        }
    }
    // One feedback for the whole frame, however many bets were taken, which is why the loop asks
    // for none.
    if (anyBet) ServerOnPurchase();
}

void GamblingButton::PlayClick() {
    if (!audioSource || !audioSource->clip) return;
    audioSource->pitch = Random::Range(0.9f, 1.1f);
    audioSource->PlayOneShot(audioSource->clip, Random::Range(0.9f, 1));
}

} // namespace Roviraz
