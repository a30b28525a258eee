/*
 * Passes a player's pick to the CupManager, and on a reveal shows one look under the cup while a
 * coroutine raises, holds and lowers it.
 */
#include "facilities/casino/solo_cup.hpp"

#include "engine/core/time.hpp"
#include "facilities/casino/cup_manager.hpp"

namespace Roviraz {

bool SoloCup::CanInteract(Interactor&) {
    return cupManager && cupManager->isGameRunning && cupManager->canGuess;
}

void SoloCup::ServerInteract(Interactor&) {
    cupManager->ServerHandleGuess(*this);
}

void SoloCup::ShowOnly(int index) {
    // An index that matches no entry, such as -1, hides them all.
    for (int i = 0; i < int(revealGos.size()); ++i)
        if (revealGos[size_t(i)]) revealGos[size_t(i)]->SetActive(i == index);
}

void SoloCup::Reveal(int index) {
    // An older lift would fight over the position and hide the new look when it ended.
    lifting.Stop();
    ShowOnly(index);
    if (!scaleTransform) return ShowOnly(-1);
    lifting = Start(CoLift());
}

Routine SoloCup::CoEase(float from, float to, float seconds) {
    if (seconds <= 0) co_return;
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        if (scaleTransform) scaleTransform->SetLocalPosition({0, Lerp(from, to, SmoothStep(elapsed / seconds)), 0});
    }
}

Routine SoloCup::CoLift() {
    co_await CoEase(0, liftHeight, liftRiseSeconds);
    if (liftHoldSeconds > 0) co_await Seconds(liftHoldSeconds);
    co_await CoEase(liftHeight, 0, liftFallSeconds);
    // A fall time of 0 makes CoEase return without moving, so the cup is set down here.
    if (scaleTransform) scaleTransform->SetLocalPosition({});
    ShowOnly(-1);
}

} // namespace Roviraz
