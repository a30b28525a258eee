/*
 * Compares the boarding window with the state last shown on each update, and switches both sets of
 * objects only when the two differ.
 */
#include "facilities/boarding_object_enabler.hpp"

#include "helpers/activation.hpp"
#include "match/game_manager.hpp"

namespace Roviraz {

void BoardingObjectEnabler::OnUpdate() {
    if (GameManager::Instance() && GameManager::IsBoardingWindow() != isBoarding) Show(!isBoarding);
}

void BoardingObjectEnabler::Show(bool boarding) {
    isBoarding = boarding;
    SetAllActive(enabledWhenBoarding, boarding);
    SetAllActive(disabledWhenBoarding, !boarding);
}

} // namespace Roviraz
